#pragma once

#include <string>

/// After this many spins the long-play guard holds the end configuration until the credits have fallen.
inline constexpr double kLongPlaySpins = 500;

/// The spin at which a feature is forced next: 300 to 349 after `spin`.
int drawScheduledSpin(int spin);

/// Rebuilds the whole game-state record for a new player from "final_10_19.plist".
void reloadGameConfig();

/// Gives the record a new player's values unless it has them, then reads the four reel configurations.
void loadGameConfig(const std::string& fileName);

/// Reads the tuning of orbs, levels and the luck cycle. A key that the file lacks keeps its default.
void loadOrbsConfig(const std::string& fileName);

/// Sets credits, bet, schedules and fields for the first spin of a new game.
void resetGameState();
