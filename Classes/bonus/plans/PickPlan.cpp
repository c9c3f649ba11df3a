/*
 * Builds one prize table from the bonus prize, then plays random games against it and keeps the
 * best fitting one. The table does not change between tries, so only the drawn sequence decides
 * how near a total comes.
 */
#include "bonus/plans/PickPlan.h"

#include <optional>

#include "core/Random.h"

namespace {

constexpr int kTries = 100;
constexpr int kDrawableCodes = 5;
constexpr double kBasePrizeUnit = 10;

PrizeTable makeMonets(double prize, PickRules rules) {
    // A prize of 800 over 8 picks gives base 100 and the table 0, 50, 150, 200, 350, 550, 900.
    const double base = roundToUnit(prize / rules.maxPicks, kBasePrizeUnit);
    PrizeTable table{0, 0.5 * base, 1.5 * base};
    growFromSmallPrizes(table);
    return table;
}

/// Picks until the sum exceeds the prize or the picks run out.
PickPlan makeGame(double prize, const PrizeTable& table, PickRules rules) {
    PickPlan plan;
    plan.prizeTable = table;
    do {
        const int code = static_cast<int>(kDrawableCodes * randomUnit() + 1);
        plan.pickCells.push_back(code);
        // The prize that crosses the limit still counts.
        plan.plannedTotal += table[code];
    } while (plan.plannedTotal <= prize && std::ssize(plan.pickCells) < rules.maxPicks);
    plan.pickCells.push_back(kFrogCell);
    return plan;
}

}  // namespace

PickPlan makeBestGame(double prize, PickRules rules) {
    const PrizeTable table = makeMonets(prize, rules);
    const auto error = [prize](const PickPlan& plan) { return relativeError(prize, plan.plannedTotal); };

    std::optional<PickPlan> best;
    PickPlan latest;
    for (int i = 0; i < kTries; ++i) {
        latest = makeGame(prize, table, rules);
        // Testing `!best` first keeps an empty optional from being read.
        if (latest.pickCount() >= rules.minPicks && (!best || error(latest) < error(*best))) best = latest;
    }
    return best.value_or(latest);
}
