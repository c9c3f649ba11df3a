/*
 * Arithmetic that the planners share for filling prize tables and for rounding and comparing
 * amounts.
 */
#include "bonus/plans/Prizes.h"

#include <cmath>

void growFromSmallPrizes(PrizeTable& table) {
    for (int code = 3; code <= kTopPrizeCode; ++code) table[code] = table[code - 1] + table[code - 2];
}

double prizeUnit(double bet) {
    if (bet >= 100) return 100;
    if (bet <= 10) return 10;
    return bet <= 25 ? 25 : 50;
}

double roundToUnit(double amount, double unit) {
    // Halves go up: 25 in units of 10 becomes 30.
    return std::floor(amount / unit + 0.5) * unit;
}

double relativeError(double prize, double total) {
    return std::abs(prize - total) / prize;
}
