/*
 * Each case lays a few feature symbols on an otherwise zero field, asks planSpin for the plan and
 * compares, reel by reel, how many symbols pass and whether the reel anticipates. Reels up to the
 * second matching feature symbol keep the ordinary length, and the later ones run long.
 */
#include "reels/SpinPlan.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Placed {
    int reel;
    int symbol;
};

TEST(SpinPlan, TheReelsAfterTheSecondFeatureSymbolRunLong) {
    constexpr int kFree = kPlaySymbolFreeSpin;
    constexpr int kBonus = kPlaySymbolBonus;
    const struct {
        const char* name;
        std::vector<Placed> placed;
        FieldMode mode;
        bool afterWin;
        std::array<int, kReelCount> symbols;
        // The first reel that anticipates, or 5, one past the last reel, when none does. A second
        // symbol on reel 3 gives 4; on reel 4 it gives 5, although preBonus still holds.
        int firstAnticipating;
        bool preBonus;
    } cases[] = {
        {"one of each", {{0, kFree}, {1, kBonus}}, FieldMode::Ordinary, false, {16, 16, 16, 16, 16}, 5, false},
        {"two early", {{0, kFree}, {1, kFree}}, FieldMode::Ordinary, false, {16, 16, 64, 72, 80}, 2, true},
        {"two late", {{1, kBonus}, {3, kBonus}}, FieldMode::Ordinary, false, {16, 16, 16, 16, 64}, 4, true},
        {"on the last reel", {{0, kFree}, {4, kFree}}, FieldMode::Ordinary, false, {16, 16, 16, 16, 16}, 5, true},
        {"after a win", {{0, kBonus}, {1, kBonus}}, FieldMode::Ordinary, true, {32, 32, 32, 40, 48}, 2, true},
        {"in a free spin", {{0, kBonus}, {1, kBonus}}, FieldMode::FreeSpin, false, {10, 10, 10, 10, 10}, 5, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        SymbolField field{};
        // Row 2 is arbitrary; the case only fixes which reels hold a feature symbol.
        for (const Placed& placed : each.placed) field[2][placed.reel] = placed.symbol;

        const SpinPlan plan = planSpin(field, each.mode, each.afterWin);
        EXPECT_EQ(plan.preBonus, each.preBonus);
        for (int reel = 0; reel < kReelCount; ++reel) {
            EXPECT_EQ(plan.reels[reel].symbols, each.symbols[reel]) << reel;
            EXPECT_EQ(plan.reels[reel].anticipation, reel >= each.firstAnticipating) << reel;
        }
    }
}

}  // namespace
