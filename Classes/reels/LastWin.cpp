/*
 * Turns a finished win into the figures its plate prints, and shares the bar among the line
 * lengths by their money.
 */
#include "reels/LastWin.h"

#include <map>

#include "core/Numbers.h"

namespace {

constexpr int kRibbonGap = 12;

}  // namespace

double LastWin::multiple() const {
    // A win of 347 at a bet of 100 gives 34.7, rounded to 35, so 3.5.
    return roundToInt(win * 10 / bet) / 10.0;
}

std::string_view LastWin::variantTitle() const {
    if (megaline) return spinOfFaith ? "yourwinMegalineSpinOfFaith" : "yourwinMegaline";
    return freeSpin ? "yourwinFreeSpins" : "";
}

std::vector<LastWin::Ribbon> LastWin::ribbons() const {
    std::map<int, std::vector<PricedLine>> byLength;
    for (const PricedLine& line : lines) byLength[line.length].push_back(line);
    // The gaps come off first: three lengths leave 325 - 2 * 12 = 301 to share.
    const int room = kRibbonsWidth - (static_cast<int>(byLength.size()) - 1) * kRibbonGap;

    std::vector<Ribbon> result;
    int left = 0;
    for (const auto& [length, group] : byLength) {
        if (totalMoney(group) <= 0) continue;
        const int width = roundToInt(room * totalMoney(group) / totalMoney(lines));
        result.push_back({length, static_cast<int>(group.size()), left, width});
        left += width + kRibbonGap;
    }
    return result;
}
