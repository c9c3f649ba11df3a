#pragma once

#include <array>

inline constexpr int kStatueTurns = 3;

/// The outcome of the statue game before its multiplier: one prize for each turn.
struct StatuePlan {
    std::array<double, kStatueTurns> turnPrizes{};
    std::array<int, kStatueTurns> turnPrizeTypes{};  ///< The code of each prize's coin picture.
    double plannedTotal = 0;
};

/// Splits a third of `prize` into three, since the multiplier that follows is 3 on average.
StatuePlan planStatue(double prize, double bet);

/// 2 or 4, with even chance.
int drawStatueMultiplier();
