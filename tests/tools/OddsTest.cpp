// The shipped location lists, played through the odds tool.

#include "tools/odds/Odds.h"

#include <gmock/gmock.h>

#include <cmath>

#include "core/Globals.h"
#include "tests/support/LineOracle.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// The error of a mean shrinks with the root of this number, so a quarter of the spins would double
// the tolerances below.
constexpr int kSpins = 300'000;
/// How many standard errors a simulated figure may lie from its expectation.
constexpr double kErrors = 4;

engine::ValueMap shippedList(int location) {
    return readLocationList(shippedListsFolder(), location);
}

/// What one line returns for each credit bet on it: the oracle's pay of every possible line, by its probability.
double exactLineReturn(const engine::Value& list, const LineOracle& oracle) {
    // No list prices the symbols above the joker on a line, so the first of them stands for them all.
    constexpr int kKinds = kPlaySymbolFreeSpin + 1;
    // Indexed by reel, then by kind. The last kind gathers the free-spin symbol and everything
    // above it, which keeps the number of lines to go through small.
    std::array<std::array<double, kKinds>, kReelCount> chances{};
    for (int reel = 0; reel < kReelCount; ++reel) {
        const engine::ValueMap& weights = list["symbols_distribution"]["reel_" + std::to_string(reel + 1)].asMap();
        double total = 0;
        for (const auto& [symbol, weight] : weights) total += weight.asDouble();
        for (const auto& [symbol, weight] : weights) {
            // Weights count relative to their reel's total: 3 and 1 become 0.75 and 0.25. Adding
            // instead of assigning matters for the last kind, where several symbols meet.
            chances[reel][std::min(std::stoi(symbol), kKinds - 1)] += weight.asDouble() / total;
        }
    }

    double expected = 0;
    for (int number = 0; number < kKinds * kKinds * kKinds * kKinds * kKinds; ++number) {
        LineOracle::Line line;
        double chance = 1;
        for (int reel = 0, digits = number; reel < kReelCount; ++reel, digits /= kKinds) {
            line[reel] = digits % kKinds;
            chance *= chances[reel][line[reel]];
        }
        expected += chance * oracle.pay(line);
    }
    return expected;
}

class ShippedList : public testing::TestWithParam<int> {
protected:
    const engine::Value list = shippedList(GetParam());
};

TEST_P(ShippedList, HasWhatTheScreensRelyOn) {
    const SimulatedMachine machine(GetParam(), list.asMap(), 1);
    std::set<std::string> lines;
    for (const auto& set : *machine.distribution->lines()) {
        EXPECT_EQ(set.size(), 4u);
        // The set drops repeats, so 16 lines in sets of four means that no pattern may occur
        // twice.
        lines.insert(set.begin(), set.end());
    }
    EXPECT_EQ(lines.size(), 16u);
    EXPECT_EQ(specialSymbolMode, kCountOnField);
    EXPECT_NE(payLinesMode, kPayAnywhere);
    EXPECT_FALSE(bonusGamesBet);
    EXPECT_EQ(list["bonusgame names"].asVector().size(), 8u);
    EXPECT_GT(list["symbols_distribution"]["reel_1"]["13"].asInt(), 0) << "the orb tourney needs orbs";

    const PayoutTable& payouts = *machine.distribution->payouts();
    for (int symbol = 0; symbol < kStripSymbolCount; ++symbol) {
        for (int length = 3; length <= kReelCount; ++length) {
            const double pay = payouts.multiplier(symbol, length);
            // Starting at length 3 also demands that three symbols pay more than two. Each further
            // symbol must raise the pay again, equal pay being a failure.
            EXPECT_GT(pay, payouts.multiplier(symbol, length - 1)) << "symbol " << symbol;
            // Only symbols up to the joker must pay whole multiples; the ones above it may have
            // fractions.
            EXPECT_TRUE(symbol > kPlaySymbolJoker || pay == std::floor(pay)) << "a line pays no fractions";
        }
    }
    EXPECT_GE(payouts.multiplier(kPlaySymbolBonus, 3), 15) << "a smaller prize plans to nothing";
}

TEST_P(ShippedList, LinesReturnWhatTheWeightsPromiseAndEveryCoinHasASource) {
    SimulatedMachine machine(GetParam(), list.asMap(), 1);
    double sum = 0, squares = 0;
    for (int spin = 0; spin < kSpins; ++spin) {
        const SpinPayout paid = machine.spin();
        // Credits are rounded up to a whole coin after each spin.
        const double sources = paid.lines + paid.moneyPot + paid.freeSpins + paid.bonus + paid.jackpot;
        // Rounding up adds at least 0 and less than 1, so the credit lies within 0.5 of `sources +
        // 0.5`; the last digit allows for floating-point error. Sources of 12.3 are credited as
        // 13, which is 0.2 from 12.8.
        ASSERT_NEAR(paid.credited, sources + 0.5, 0.500001) << "spin " << spin;
        sum += paid.lines / SimulatedMachine::kBet;
        squares += std::pow(paid.lines / SimulatedMachine::kBet, 2);
    }
    const double mean = sum / kSpins;
    // The variance is the mean square less the squared mean, and the standard error is the root of
    // the variance over the number of spins. A variance of 9 gives about 0.0055, and so a
    // tolerance of about 0.022.
    const double error = std::sqrt((squares / kSpins - mean * mean) / kSpins);

    const LineOracle oracle{*machine.distribution->payouts(), locationScatterPairs[GetParam()], payLinesMode, payType};
    // Computed from the weights and the oracle, without the simulated spins, so the two figures
    // check each other.
    const double exact = exactLineReturn(list, oracle);
    RecordProperty("exact", std::to_string(exact));
    EXPECT_NEAR(mean, exact, kErrors * error);
}

/// A short run cannot confirm the tuning of docs/odds.md, but it catches a slip in a list.
TEST_P(ShippedList, StaysNearItsTargets) {
    const Odds odds = measureOdds(GetParam(), list.asMap(), kSpins, 2);
    // With a sigma of 10 the slack is about 0.073, which widens the accepted return to roughly
    // 0.867 to 1.043. The bands for the hit rate and the features get no slack.
    const double slack = kErrors * odds.sigma / std::sqrt(kSpins);
    EXPECT_THAT(odds.returned.credited, AllOf(Ge(0.94 - slack), Le(0.97 + slack)));
    EXPECT_THAT(odds.hitRate, AllOf(Ge(0.25), Le(0.5)));
    EXPECT_THAT(odds.freeSpinsEvery, AllOf(Ge(75), Le(190)));
    EXPECT_THAT(odds.bonusEvery, AllOf(Ge(75), Le(190)));
    EXPECT_THAT(odds.jackpotEvery, AllOf(Ge(230), Le(780)));
}

// The range leaves out its end, so the locations run from 0 to `kLocationCount - 1`.
INSTANTIATE_TEST_SUITE_P(Locations, ShippedList, testing::Range(0, kLocationCount));

TEST(Odds, ASeedRepeatsItsSpins) {
    const auto returned = [](std::uint32_t seed) {
        return measureOdds(0, shippedList(0), 5000, seed).returned.credited;
    };
    // Exact equality of the two doubles is intended: the same seed has to repeat every spin, and a
    // neighbouring seed has to lead elsewhere.
    EXPECT_EQ(returned(3), returned(3));
    EXPECT_NE(returned(3), returned(4));
}

}  // namespace
