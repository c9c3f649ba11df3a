#pragma once

#include <vector>

#include "bonus/plans/Prizes.h"

/// How long the pick sequences of one game are.
struct PickRules {
    int maxPicks;  ///< Prizes at most. The base prize is the bonus prize divided by this.
    int minPicks;  ///< A shorter sequence is played only when no longer one comes up.
};

inline constexpr PickRules kCasketPicks{.maxPicks = 8, .minPicks = 3};
inline constexpr PickRules kFireflyPicks{.maxPicks = 5, .minPicks = 3};
inline constexpr PickRules kToucanPicks{.maxPicks = 8, .minPicks = 3};
inline constexpr PickRules kShipPicks{.maxPicks = 7, .minPicks = 4};
inline constexpr PickRules kSeahorsePicks{.maxPicks = 8, .minPicks = 3};

/// The outcome of a game in which each pick reveals the next prize of a sequence, until the frog comes.
struct PickPlan {
    PrizeTable prizeTable{};
    std::vector<int> pickCells;  ///< In the order of the reveal: at least one prize, then `kFrogCell`.
    double plannedTotal = 0;     ///< May lie above or below the bonus prize.

    int pickCount() const { return static_cast<int>(pickCells.size()) - 1; }
};

/// Draws a hundred sequences and keeps the one, of those long enough, whose total is nearest to `prize`.
PickPlan makeBestGame(double prize, PickRules rules);
