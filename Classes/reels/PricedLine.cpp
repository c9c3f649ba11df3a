/*
 * Splits an amount over won lines in whole credits by largest remainder, then puts any fraction of
 * a credit on the largest share.
 */
#include "reels/PricedLine.h"

#include <algorithm>
#include <cmath>
#include <numeric>

std::vector<PricedLine> sharedOut(std::vector<PricedLine> lines, double amount) {
    if (lines.empty()) return lines;
    const double total = totalMoney(lines);
    const auto weight = [&](const PricedLine& line) { return total > 0 ? line.money / total : 1.0 / lines.size(); };

    const double whole = std::floor(amount);
    std::vector<double> remainders;
    double given = 0;
    for (PricedLine& line : lines) {
        const double exact = whole * weight(line);
        line.money = std::floor(exact);
        remainders.push_back(exact - line.money);
        given += line.money;
    }
    std::vector<std::size_t> order(lines.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t index) { return remainders[index]; });
    // Ten credits over three equal lines: each exact share is 3.33, the floors give 9, and the
    // first line gets the tenth, so 4, 3 and 3.
    for (std::size_t i = 0; i < order.size() && given < whole; ++i, ++given) lines[order[i]].money += 1;

    // With 10.5 to share, that 4 becomes 4.5.
    std::ranges::max_element(lines, {}, &PricedLine::money)->money += amount - totalMoney(lines);
    return lines;
}
