#include "bonus/plans/StagePlan.h"

#include <algorithm>
#include <optional>

#include "core/Random.h"

namespace {

constexpr int kTries = 10;
constexpr int kMinStages = 3;
constexpr double kAcceptedError = 0.12;
constexpr double kToleratedError = 0.5;
/// Every cell but the frog's.
constexpr int kPayingCells = kMaxStages * kCellsPerStage - 1;

PrizeTable makePrizeTable(double prize, double bet) {
    PrizeTable table{};
    table[kTopPrizeCode] = roundToUnit(prize / 8 / 1.75, prizeUnit(bet));
    for (int code = kTopPrizeCode - 1; code > kEmptyCell; --code) table[code] = roundToUnit(table[code + 1] / 2, 1);

    // Halving usually leaves the small prizes too small for a game of them to come near the bonus prize.
    if (kPayingCells * (table[1] + table[2]) < 0.95 * prize) {
        table[1] = std::max(1.0, roundToUnit(prize / kPayingCells / 3, 10));
        table[2] = 2 * table[1];
    }
    if (table[2] > table[3]) growFromSmallPrizes(table);
    return table;
}

/// Fills one stage with different codes. True when one of them would have exceeded the prize and became the frog.
bool drawStage(StagePlan& plan, StagePlan::Stage& stage, double prize) {
    for (auto cell = stage.begin(); cell != stage.end(); ++cell) {
        do {
            *cell = randomRounded(kTopPrizeCode);
        } while (std::find(stage.begin(), cell, *cell) != cell);

        if (plan.plannedTotal + plan.prizeTable[*cell] > prize) {
            *cell = kFrogCell;
            return true;
        }
        plan.plannedTotal += plan.prizeTable[*cell];
    }
    return false;
}

/// A stage with nothing but the frog would disappoint, so it gets small prizes even beyond the bonus prize.
void consoleIfEmpty(StagePlan& plan, StagePlan::Stage& stage) {
    if (std::ranges::any_of(stage, [](int code) { return code > kEmptyCell; })) return;
    for (int& cell : stage) {
        if (cell != kEmptyCell) continue;
        cell = 1 + randomRounded(2);
        plan.plannedTotal += plan.prizeTable[cell];
    }
}

StagePlan makeGame(double prize, const PrizeTable& table) {
    StagePlan plan{.prizeTable = table, .stageCount = 0};
    for (StagePlan::Stage& stage : plan.stageCells) {
        ++plan.stageCount;
        const bool hasFrog = drawStage(plan, stage, prize);
        consoleIfEmpty(plan, stage);
        if (hasFrog) return plan;
    }
    // The other two cells of the last stage differ, so at least one of them still pays.
    int& cell = plan.stageCells.back().front();
    plan.plannedTotal -= table[cell];
    cell = kFrogCell;
    return plan;
}

}  // namespace

StagePlan planStages(double prize, double bet, TieBreak tieBreak) {
    const PrizeTable table = makePrizeTable(prize, bet);
    std::optional<StagePlan> best;
    double bestError = kToleratedError;
    StagePlan latest;
    for (int i = 0; i < kTries; ++i) {
        latest = makeGame(prize, table);
        if (latest.stageCount < kMinStages) continue;

        const double error = relativeError(prize, latest.plannedTotal);
        if (error <= kAcceptedError) return latest;
        if (error < bestError || (error == bestError && tieBreak == TieBreak::Last)) {
            best = latest;
            bestError = error;
        }
    }
    latest.stageCount = kMaxStages;
    return best.value_or(latest);
}
