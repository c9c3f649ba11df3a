#include "core/Numbers.h"

#include <fmt/format.h>

std::string formatMoney(double amount) {
    constexpr double kGroupedFrom = 10000;
    constexpr int kGroupDigits = 3;
    if (amount < kGroupedFrom) return fmt::format("{:.0f}", amount);

    std::string text = std::to_string(saturatedInt(amount));
    for (int gap = static_cast<int>(text.size()) - kGroupDigits; gap > 0; gap -= kGroupDigits) text.insert(gap, " ");
    return text;
}
