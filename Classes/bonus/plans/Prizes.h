#pragma once

#include <array>

// What the planners have in common. A plan is made of cells, and each cell holds a code: an index into the plan's
// prize table, or the frog that ends the game.

inline constexpr int kFrogCell = -1;
inline constexpr int kEmptyCell = 0;
inline constexpr int kTopPrizeCode = 6;

/// The worth of each code; that of `kEmptyCell` is 0.
using PrizeTable = std::array<double, kTopPrizeCode + 1>;

/// Makes each prize from code 3 up the sum of the two below it.
void growFromSmallPrizes(PrizeTable& table);

/// The step in which prizes are rounded at a total bet, so that they look natural beside it.
double prizeUnit(double bet);

/// The whole multiple of `unit` that is nearest to `amount`.
double roundToUnit(double amount, double unit);

/// How far a planned total is from the drawn prize, as a fraction of that prize.
double relativeError(double prize, double total);
