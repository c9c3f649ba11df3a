/*
 * Checks the bonus planners from outside: each plan's cells or turn prizes are added up again and
 * compared with the total the plan announces. The planners draw random numbers, so the tests set a
 * seed first, and the broad ones go through many prizes and seeds. Fixed tables and counted
 * frequencies cover the rest.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "bonus/plans/PickPlan.h"
#include "bonus/plans/StagePlan.h"
#include "bonus/plans/StatuePlan.h"
#include "core/Random.h"

namespace {

using testing::ElementsAre;

/// Runs `check` for many seeds on prizes from less than a coin to beyond the range of int.
template <class Check>
void forManyPrizes(Check check) {
    for (const double prize : {0.4, 1.0, 7.0, 39.0, 100.0, 333.3, 3000.0, 123456.0, 5e7, 9e9, 4e12}) {
        // An ASSERT inside `check` leaves only that one call, so the loop itself has to stop after
        // a failure. The trace then names the prize and seed, and seeding before each call lets
        // that case be run alone.
        for (unsigned seed = 1; seed <= 150 && !testing::Test::HasFailure(); ++seed) {
            SCOPED_TRACE(testing::Message() << "prize " << prize << ", seed " << seed);
            seedRandom(seed);
            check(prize);
        }
    }
}

TEST(Prizes, TheUnitFollowsTheBet) {
    // The pairs stand on both sides of each step: 10 and 25 still get their own unit, and 99 stays
    // at 50 until 100 is reached.
    const std::pair<double, double> cases[]{{1, 10}, {10, 10}, {11, 25}, {25, 25}, {26, 50}, {99, 50}, {100, 100}};
    for (const auto& [bet, unit] : cases) EXPECT_EQ(prizeUnit(bet), unit) << "bet " << bet;
}

TEST(PickPlan, PrizesGrowFromAnEighthOfTheBonus) {
    // From the fourth entry on, each is the sum of the two before it: 50 + 150 = 200, 150 + 200 =
    // 350.
    EXPECT_THAT(makeBestGame(800, kCasketPicks).prizeTable, ElementsAre(0, 50, 150, 200, 350, 550, 900));
}

TEST(PickPlan, EndsOnTheFrogAndPaysWhatItsCellsShow) {
    for (const PickRules rules : {kCasketPicks, kFireflyPicks, kShipPicks}) {
        forManyPrizes([&](double prize) {
            const PickPlan plan = makeBestGame(prize, rules);
            ASSERT_GE(plan.pickCount(), rules.minPicks);
            ASSERT_LE(plan.pickCount(), rules.maxPicks);
            EXPECT_EQ(plan.pickCells.back(), kFrogCell);

            double shown = 0;
            for (int i = 0; i < plan.pickCount(); ++i) {
                // Tested before the pick is added, so only the last pick may pass the prize.
                EXPECT_LE(shown, prize) << "picks go on after the prize is exceeded";
                // The frog at the end is looked up too, so its code must be a valid index of the
                // table.
                shown += plan.prizeTable.at(plan.pickCells[i]);
            }
            EXPECT_EQ(shown, plan.plannedTotal);
        });
    }
}

TEST(PickPlan, KeepsTheTryNearestToThePrize) {
    for (unsigned seed = 1; seed <= 100; ++seed) {
        seedRandom(seed);
        EXPECT_NEAR(makeBestGame(8000, kCasketPicks).plannedTotal, 8000, 1000) << "seed " << seed;
    }
}

TEST(PickPlan, APrizeTooSmallToSplitPlaysEveryPickForNothing) {
    const PickPlan plan = makeBestGame(39, kCasketPicks);
    EXPECT_EQ(plan.pickCount(), kCasketPicks.maxPicks);
    EXPECT_EQ(plan.plannedTotal, 0);
}

TEST(StagePlan, PrizeTables) {
    EXPECT_THAT(planStages(3000, 100, TieBreak::First).prizeTable, ElementsAre(0, 90, 180, 270, 450, 720, 1170));
    EXPECT_THAT(planStages(100, 5, TieBreak::First).prizeTable, ElementsAre(0, 1, 2, 2, 3, 5, 10));
}

TEST(StagePlan, PaysWhatThePlayedCellsShowAlsoWhenNoTryWasAccepted) {
    int unaccepted = 0;
    int earlyFrogs = 0;
    for (const TieBreak tieBreak : {TieBreak::First, TieBreak::Last}) {
        forManyPrizes([&](double prize) {
            const StagePlan plan = planStages(prize, 50, tieBreak);
            ASSERT_THAT(plan.stageCount, testing::AnyOf(3, 4));

            double shown = 0;
            std::vector<int> frogStages;
            for (int stage = 0; stage < plan.stageCount; ++stage) {
                // The palm game stops at the frog and the stone game does not; both must show the same total.
                if (!frogStages.empty()) {
                    // Empty stages after the frog are what makes stopping there and playing on pay
                    // the same.
                    EXPECT_THAT(plan.stageCells[stage], testing::Each(kEmptyCell));
                }
                for (const int code : plan.stageCells[stage]) {
                    if (code == kFrogCell) {
                        frogStages.push_back(stage);
                    } else {
                        shown += plan.prizeTable.at(code);
                    }
                }
            }
            // Must be an ASSERT, since `front()` below needs an entry.
            ASSERT_EQ(frogStages.size(), 1u);
            EXPECT_EQ(shown, plan.plannedTotal);
            unaccepted += relativeError(prize, plan.plannedTotal) > 0.12;
            earlyFrogs += frogStages.front() < plan.stageCount - 1;
        });
    }
    // Without these two counts the test could pass without having met a plan far from its prize or
    // a frog before the last stage.
    EXPECT_GT(unaccepted, 0);
    EXPECT_GT(earlyFrogs, 0);
}

TEST(StagePlan, AnOrdinaryPrizeIsNearlyAlwaysMetWithinTwelvePercent) {
    seedRandom(1);
    int met = 0;
    // 360 is twelve percent of 3000.
    for (int i = 0; i < 1000; ++i) met += std::abs(planStages(3000, 100, TieBreak::First).plannedTotal - 3000) <= 360;
    EXPECT_GT(met, 950);
}

TEST(StatuePlan, SplitsAThirdOfThePrizeIntoWholeUnitsWithPicturesByRank) {
    forManyPrizes([](double prize) {
        const StatuePlan plan = planStatue(prize, 25);
        EXPECT_EQ(std::accumulate(plan.turnPrizes.begin(), plan.turnPrizes.end(), 0.0), plan.plannedTotal);
        EXPECT_GE(plan.turnPrizes.back(), 25);
        // Two units of 25 either way, which leaves room for the smallest prizes, where the last
        // turn still pays at least one unit.
        EXPECT_NEAR(plan.plannedTotal, prize / 3, 50);

        // Distinct amounts, largest first, so the position gives the rank and equal prizes share a
        // picture: 100, 50, 50, 25 expect types 6, 5, 5, 4.
        const std::set<double, std::greater<>> amounts(plan.turnPrizes.begin(), plan.turnPrizes.end());
        for (int turn = 0; turn < kStatueTurns; ++turn) {
            EXPECT_EQ(std::fmod(plan.turnPrizes[turn], 25), 0);
            EXPECT_EQ(plan.turnPrizeTypes[turn],
                      6 - std::distance(amounts.begin(), amounts.find(plan.turnPrizes[turn])));
        }
    });
}

TEST(StatuePlan, TheMultiplierGivesTheThirdBackOnAverage) {
    seedRandom(1);
    std::multiset<int> drawn;
    for (int i = 0; i < 2000; ++i) drawn.insert(drawStatueMultiplier());
    EXPECT_EQ(drawn.count(2) + drawn.count(4), drawn.size());
    // Twos and fours in equal number average 3, which makes a third of the prize whole again.
    EXPECT_NEAR(drawn.count(2), 1000, 100);
}

}  // namespace
