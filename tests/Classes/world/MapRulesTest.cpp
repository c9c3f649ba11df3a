/*
 * Checks the map's rules for the free bonus, its countdown and the tourneys through the shared
 * globals and the clock that they read, so the fixture resets the globals before a test and
 * returns the clock to the system after it.
 */
#include <gtest/gtest.h>

#include "core/Globals.h"
#include "core/Tables.h"
#include "engine/app/Clock.h"
#include "world/MapRules.h"

namespace {

class MapRules : public testing::Test {
    void SetUp() override { resetGlobals(); }
    void TearDown() override { engine::clock().followSystem(); }
};

TEST_F(MapRules, TheFreeBonusGrowsTwiceAsFastBeyondLevelHundred) {
    // Index 150 is 51 levels past index 99, so it gives 10000 + 51 * 200 = 20200.
    for (const auto& [levelIndex, coins] :
         {std::pair{0, 100}, {9, 1000}, {99, 10000}, {100, 10200}, {150, 20200}, {199, 30000}, {500, 30000}}) {
        EXPECT_EQ(FreeBonus::amountAt(levelIndex), coins) << levelIndex;
    }
}

TEST_F(MapRules, TheCountdownEndsOnTheSecondAndFollowsAClockThatWentBack) {
    constexpr int kCollected = 1'000'000;
    _cData->btime = kCollected;
    // The wait is 7200 seconds. With the clock 3909 seconds before the collection, 7200 + 3909 =
    // 11109 are left, or 03:05:09.
    for (const auto& [since, text] :
         {std::pair{0, "02:00:00"}, {7199, "00:00:01"}, {7200, "GET IT!"}, {-3909, "03:05:09"}}) {
        engine::clock().setSeconds(kCollected + since);
        EXPECT_EQ(FreeBonus::timeText(), text);
    }
}

TEST_F(MapRules, TourneysOpenAtLevelEightAndCloseAtSixtyPercentOfALevel) {
    _cData->stageCount = 6;
    EXPECT_FALSE(mayJoinTourney());
    _cData->stageCount = 7;
    // Adding 4 rounds the three fifths up: 101 points would give 307 / 5 = 61.
    const int sixtyPercent = (levelXP[7] * 3 + 4) / 5;
    _cData->XP = sixtyPercent - 1;
    EXPECT_TRUE(mayJoinTourney());
    _cData->XP = sixtyPercent;
    EXPECT_FALSE(mayJoinTourney());
}

}  // namespace
