#include "core/Numbers.h"

#include <fmt/format.h>

#include <cmath>

std::string formatMoney(double amount) {
    constexpr double kGroupedFrom = 10000;
    constexpr int kGroupDigits = 3;
    if (std::isnan(amount)) return "0";
    if (amount < kGroupedFrom) return fmt::format("{:.0f}", amount);

    // Credits are doubles and may pass any integer's range; the fraction is dropped, not carried.
    std::string text = fmt::format("{:.0f}", std::trunc(amount));
    for (int gap = static_cast<int>(text.size()) - kGroupDigits; gap > 0; gap -= kGroupDigits) text.insert(gap, " ");
    return text;
}
