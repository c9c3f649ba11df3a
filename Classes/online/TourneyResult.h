#pragma once

#include <array>
#include <optional>

#include "core/Globals.h"

class Answer;

// What a tourney's end is worth, apart from its screen. A rank code has five decimal digits, which from the left are
// the places of the five seats: 31245 puts the first seat third and the second seat first.

/// By place, from the first.
inline constexpr std::array<float, kSeatCount> placeRewardFactors{5, 3, 2, 1.5f, 1};

/// The place, 1 to 5, of a seat counted from 0; nothing when the code's digit for it is no place.
std::optional<int> placeOfSeat(int rankCode, int seat);

/// Whether the code gives every seat of the room a place.
bool ranksEverySeat(int rankCode);

/// The coins that a place pays this player: a multiple of the reward that the last level-up paid. On the first level
/// the reward of the coming level-up stands in, and a place that is not known pays as the last does.
float placeReward(std::optional<int> place);

/// Pays the place reward that a final result has offered, once, and saves. A game stopped before the player collected
/// it pays it at the next start.
void payPlaceRewardDue();

/// Takes a final answer's standings into `pInfo` and returns its rank code. An answer that lacks the place or a value
/// of any seat changes nothing and gives nothing.
std::optional<int> readFinalResult(const Answer& answer);
