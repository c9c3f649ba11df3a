#pragma once

#include <climits>
#include <string>

#include "engine/math/Saturate.h"

/// Drops the fraction. A value beyond the range of int gives the nearest int, and not-a-number gives 0.
constexpr int saturatedInt(double value) {
    return engine::saturate(value);
}

/// The integer part of `value + 0.5`: the nearest whole number for everything from -0.5 up.
constexpr int roundToInt(double value) {
    return saturatedInt(value + 0.5);
}

/// `counter += amount`, dropping the sum's fraction and stopping at the ends of the int range.
constexpr void addSaturated(int& counter, double amount) {
    counter = saturatedInt(counter + amount);
}

/// An amount as the player reads it: "9999", then "10 000", "1 234 567" and on past any integer's range.
std::string formatMoney(double amount);
