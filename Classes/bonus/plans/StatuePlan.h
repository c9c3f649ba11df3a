#pragma once

#include <array>

inline constexpr int kStatueTurns = 3;

/// The outcome of the statue game before its multiplier: one prize for each turn.
struct StatuePlan {
    std::array<double, kStatueTurns> turnPrizes{};
    std::array<int, kStatueTurns> turnPrizeTypes{};  ///< The code of each prize's coin picture.
    double plannedTotal = 0;
    /// What the disc that the player picks multiplies the total by.
    int multiplier = 1;
};

/// Splits a third of `prize` into three, since the multiplier that follows is 3 on average, and draws that multiplier.
StatuePlan planStatue(double prize, double bet);

/// 2 or 4, with even chance.
int drawStatueMultiplier();
