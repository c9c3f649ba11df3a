/*
 * Checks what the game pays out and shows for daily rewards, levels, purchases and the pay table.
 * The rules read their inputs from globals, the store and the clock, so each test sets those,
 * calls the rule and looks at the credits or the returned amount. The fixture clears all three,
 * and the calendar is moved on by setting the clock and then advancing it.
 */
#include <gmock/gmock.h>

#include "core/BonusCalendar.h"
#include "core/Globals.h"
#include "core/HostCallbacks.h"
#include "engine/app/Clock.h"
#include "engine/store/Store.h"
#include "popups/DailyRewards.h"
#include "popups/LevelReward.h"
#include "popups/PayTablePages.h"
#include "popups/Purchases.h"
#include "slot/PayoutTable.h"
#include "world/MapRules.h"

using engine::store;
using testing::ElementsAre;

namespace {

class RewardRules : public testing::Test {
protected:
    static constexpr std::int64_t kNow = 1'803'902'400;

    RewardRules() {
        resetGlobals();
        store().close();
        engine::clock().setSeconds(kNow);
        // Comes after the clock is set, because the cycle is to begin at kNow rather than at the
        // system's time.
        BonusCalendar::restart();
    }
    ~RewardRules() override {
        resetGlobals();
        store().close();
        engine::clock().followSystem();
    }

    // Setting the clock alone does not move the calendar; advance has to follow it.
    static void passDay() {
        engine::clock().setSeconds(engine::clock().seconds() + BonusCalendar::kDaySeconds);
        BonusCalendar::advance();
    }
};

TEST_F(RewardRules, ADaysRewardIsCutAfterBothFactors) {
    const struct {
        int day, levelIndex, friends, reward;
    } cases[] = {{0, 0, 0, 55}, {1, 0, 1, 616}, {0, 29, 0, 112}, {4, 0, 0, 275}, {0, 39, 0, 133}};
    // Day 1 with one friend, for example: 500 x 1.1 for the level x 1.12 for the friend = 616.
    for (const auto& [day, levelIndex, friends, reward] : cases) {
        _cData->stageCount = levelIndex;
        friend_count = friends;
        EXPECT_EQ(DailyRewards::reward(day), reward);
    }
}

TEST_F(RewardRules, NoDayAndNoGiftIsPaidTwiceHoweverItIsTaken) {
    // Given on day 0, this belongs to day 1, and the 9 given a day later belongs to day 2.
    BonusCalendar::addGiftForTomorrow(7);
    passDay();
    BonusCalendar::addGiftForTomorrow(9);
    passDay();

    EXPECT_TRUE(DailyRewards::collect(0));
    EXPECT_EQ(_cData->z_value, 55) << "an old day must not bring today's gift";
    EXPECT_EQ(DailyRewards::amountOf(2), 1100 + 9);
    EXPECT_TRUE(DailyRewards::collect(2));
    EXPECT_FALSE(DailyRewards::collect(2));
    EXPECT_FALSE(DailyRewards::collect(3));
    EXPECT_EQ(_cData->z_value, 55 + 1100 + 9);

    friend_count = 50;
    // Day 1 is still uncollected, so it follows the present number of friends: 500 x 1.1 x 2.1 =
    // 1155, and its gift of 7 on top.
    EXPECT_EQ(DailyRewards::amountOf(1), 1155 + 7);
    DailyRewards::collectLeftovers();
    DailyRewards::collectLeftovers();
    EXPECT_EQ(_cData->z_value, 55 + 1100 + 9 + 1155 + 7) << "a day left behind pays what a tap would";
    // The statistic counts the rewards without the gifts of 7 and 9.
    EXPECT_EQ(_cData->sessionStats[kStatDailyBonuses], 55 + 1100 + 1155);
}

TEST_F(RewardRules, ACollectedDayKeepsWhatItWasPaidAndOneFromBeforeIsPricedAsOfNow) {
    friend_count = 2;
    passDay();
    EXPECT_TRUE(DailyRewards::collect(1));
    // Marks the day without recording a payment, so its amount has to be worked out from the level
    // and friends of the moment. Day 1 was collected through DailyRewards and keeps its recorded
    // 627.
    BonusCalendar::markCollected(0);
    _cData->stageCount = 50;
    friend_count = 0;

    const BonusCalendar::Payment paid = DailyRewards::paymentOf(1);
    EXPECT_EQ(paid.amount, 627);  // 500 x 1.1 x 1.14
    EXPECT_EQ(paid.levelFactor, 1.1);
    EXPECT_DOUBLE_EQ(paid.friendsFactor, 1.14);
    EXPECT_EQ(DailyRewards::paymentOf(0).amount, 155);  // 50 x 3.1
    EXPECT_DOUBLE_EQ(DailyRewards::paymentOf(0).levelFactor, 3.1);

    // Three days in a single step leave days missed, which starts a new cycle; passDay would only
    // move to the next day.
    engine::clock().setSeconds(engine::clock().seconds() + 3 * BonusCalendar::kDaySeconds);
    BonusCalendar::advance();
    EXPECT_FALSE(BonusCalendar::paymentOf(1)) << "a new cycle forgets the old one";
}

TEST_F(RewardRules, ALevelBringsWhatTheTablesSayAlsoPastTheirEnd) {
    const struct {
        int level, reward;
        std::optional<int> unlocks, nextRise;
    } cases[] = {{2, 20, {}, {}},        {8, 540, {}, 9},         {20, 2700, 1, 21},       {140, 585000, 7, 141},
                 {160, 750000, {}, 161}, {200, 1350000, {}, 201}, {5000, 1380000, {}, 201}};
    for (const auto& [level, reward, unlocks, nextRise] : cases) {
        SCOPED_TRACE(level);
        // The stored count starts at 0 for level 1. Level 5000 lies past the tables, yet still
        // gets a reward, and its next rise stays at 201.
        _cData->stageCount = level - 1;
        EXPECT_EQ(levelReward(), reward);
        EXPECT_EQ(locationUnlockedByLevel(), unlocks);
        EXPECT_EQ(nextMaxBetLevel(), nextRise);
    }
}

TEST_F(RewardRules, InATourneyALevelPaysScoreAndNoCreditsAndEachRewardOnce) {
    _cData->stageCount = 1;
    for (const TourneyMode mode : {TourneyMode::Orbs, TourneyMode::Credits}) {
        gameMode = mode;
        oweLevelReward();
        payLevelReward(true);
        // The second call must find nothing owed, as one oweLevelReward covers one payment.
        payLevelReward(true);
    }
    EXPECT_EQ(_cData->z_value, 0);
    EXPECT_EQ(creditScore, 40);
    EXPECT_EQ(score, 20);
}

TEST_F(RewardRules, AnUnknownProductOrTierChangesNothing) {
    for (const int product : {-1, 7, INT_MAX}) HostCallbacks::coinsPurchased(product);
    EXPECT_EQ(_cData->z_value, 0);
    EXPECT_EQ(_cData->purchase_times, 0);

    store().setInt("purchase", 40);
    // A stored tier of 40 is out of range and falls back to pack 2 instead of serving as an index.
    EXPECT_EQ(firstPackOnSale(), 2);
}

TEST_F(RewardRules, TheMonthlyCardCountsDownToNoughtAndStaysThere) {
    // Without a purchase there is no number at all, which differs from the 0 of a card that has
    // run out.
    EXPECT_FALSE(MonthlyCard::daysLeft());
    HostCallbacks::monthlyCardPurchased();
    // Days count from the purchase at kNow. A clock set back three days still gives 30, not 33.
    for (const auto& [daysOn, left] : {std::pair{0, 30}, {1, 29}, {30, 0}, {45, 0}, {-3, 30}}) {
        engine::clock().setSeconds(kNow + daysOn * 86400);
        EXPECT_EQ(MonthlyCard::daysLeft(), left) << daysOn;
    }
}

TEST_F(RewardRules, ThePayTableListsPlainSymbolsFromPoorToRich) {
    PayoutTable payouts;
    // A higher ordinal pays less, so poor to rich runs from high ordinals to low; 3 and 7 leave
    // that order and follow as the location's pair.
    for (int symbol = 0; symbol < kPlaySymbolOrdinalNum; ++symbol) payouts.setRow(symbol, {0, 0, 20 - symbol});
    payouts.setRow(kPlaySymbolFreeSpin, {{{}, 0, 1.5, 2.25, {}}});

    // The first location's pair is 7 and 3.
    EXPECT_THAT(PayTablePages::listedSymbols(payouts), ElementsAre(8, 6, 5, 4, 2, 1, 0, 3, 7, 11, 10, 12));
    // Payouts are shown tenfold with the fraction cut: 2.25 becomes 22.5 and then 22.
    EXPECT_EQ(PayTablePages::payoutText(payouts, kPlaySymbolFreeSpin), "3 - 15x\n4 - 22x");
    EXPECT_EQ(PayTablePages::payoutText(payouts, kPlaySymbolBonus), "");
}

}  // namespace
