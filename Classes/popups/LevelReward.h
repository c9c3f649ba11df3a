#pragma once

#include <optional>

// What the level that the player has just reached brings, read from the game-state record.

int levelReward();

/// The location that this level opens, if it is one of the every twentieth that do.
std::optional<int> locationUnlockedByLevel();

/// The first location that is still locked; nothing once the last one is open.
std::optional<int> nextLockedLocation();

/// The level at which the maximum bet rises next, when this level has left it as it was.
std::optional<int> nextMaxBetLevel();

/// Marks the reward of the level just reached as owed, in the game-state record, so that the next save keeps it.
void oweLevelReward();

/// Pays the owed reward, as credits in casual play and as score in a tourney, unlocks the level's location and
/// saves. Nothing when none is owed.
void payLevelReward(bool countsForSession);
