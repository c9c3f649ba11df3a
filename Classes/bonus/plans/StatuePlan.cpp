/*
 * Draws two prizes at random, leaves the remainder to the third turn, and then ranks the three
 * amounts to choose their pictures. The multiplier is drawn separately and is not part of the
 * planned total.
 */
#include "bonus/plans/StatuePlan.h"

#include <algorithm>

#include "bonus/plans/Prizes.h"
#include "core/Random.h"

namespace {

constexpr int kLowMultiplier = 2;
constexpr int kHighMultiplier = 4;
constexpr double kMeanMultiplier = (kLowMultiplier + kHighMultiplier) / 2.0;

/// The largest prize gets the richest picture, and each smaller amount the next poorer one.
int pictureOf(double prize, std::array<double, kStatueTurns> prizes) {
    std::ranges::sort(prizes);
    // `unique` needs the sorted order. Equal prizes share a picture: of 100, 100 and 200, the
    // first two get code 5 and the last code 6.
    const auto amountsEnd = std::unique(prizes.begin(), prizes.end());
    const auto larger = std::count_if(prizes.begin(), amountsEnd, [prize](double other) { return other > prize; });
    return kTopPrizeCode - static_cast<int>(larger);
}

}  // namespace

StatuePlan planStatue(double prize, double bet) {
    const double share = prize / kMeanMultiplier;
    const double unit = prizeUnit(bet);
    const auto drawPrize = [&] { return roundToUnit((0.2 + 0.2 * randomUnit()) * share, unit); };

    const double first = drawPrize();
    const double second = drawPrize();
    const double rest = share - first - second;
    // Rounding the first two up can use up most of a small share, so the last turn pays at least
    // one unit.
    const double third = rest < unit ? unit : roundToUnit(rest, unit);

    StatuePlan plan{.turnPrizes = {first, second, third}, .plannedTotal = first + second + third};
    for (int turn = 0; turn < kStatueTurns; ++turn) {
        plan.turnPrizeTypes[turn] = pictureOf(plan.turnPrizes[turn], plan.turnPrizes);
    }
    plan.multiplier = drawStatueMultiplier();
    return plan;
}

int drawStatueMultiplier() {
    return randomUnit() > 0.5 ? kLowMultiplier : kHighMultiplier;
}
