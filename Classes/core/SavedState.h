#pragma once

#include "engine/files/Value.h"

/// The saved form of the game: one key for each saved field of `GameData`.
engine::ValueMap buildStateDictionary();

/// Writes a saved form into the game-state record. Whatever the map holds, the result is a playable game.
void restoreStateFromDictionary(const engine::ValueMap& state);

/// Stores the game under "lastDictionary" and reseeds the global random generator.
void saveLastDictionary();

/// Restores the stored game, if there is one, over the new player's values.
void loadLastDictionary();

/// Pays back what a gamble that was open when the game last stopped would have paid at that moment, and saves.
void handBackOpenGamble();
