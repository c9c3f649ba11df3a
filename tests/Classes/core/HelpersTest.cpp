/*
 * Exercises the core helpers in two groups. Number, bet, ring and request helpers are called
 * directly and judged by what they return. The calendar, play time and promotions depend on the
 * clock and on saved data, so their tests use a fixture that closes the store and pins the shared
 * clock, then move time by hand.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "core/BonusCalendar.h"
#include "core/CommonUtiles.h"
#include "core/History.h"
#include "core/Numbers.h"
#include "core/Promotions.h"
#include "core/QSUserDefaults.h"
#include "core/Request.h"
#include "core/Tables.h"
#include "core/Text.h"
#include "engine/app/Clock.h"
#include "engine/store/Store.h"

using testing::ElementsAre;

namespace {

TEST(Numbers, MoneyIsGroupedFromTenThousandAndShownInFullPastTheIntegers) {
    // Below 10 000 an amount is rounded and left ungrouped, so 9999.6 gives "10000"; from 10 000
    // on the fraction is cut, so 10000.9 gives "10 000". Negative amounts fall on the ungrouped
    // side.
    for (const auto& [amount, text] : {std::pair{9999.4, "9999"},
                                       {9999.6, "10000"},
                                       {10000.9, "10 000"},
                                       {1000005.0, "1 000 005"},
                                       {-12345.0, "-12345"},
                                       {2147483647.0, "2 147 483 647"},
                                       {2147483648.9, "2 147 483 648"},
                                       {1e15 - 1, "999 999 999 999 999"},
                                       {std::nan(""), "0"}}) {
        EXPECT_EQ(formatMoney(amount), text);
    }
}

TEST(Tables, EveryLevelsBetsStandOnTheLadderAndIndicesAreClamped) {
    // The loop goes one step past both ends on purpose: the bet tables have to clamp an index of
    // -1 or kLevelCount.
    for (int level = -1; level <= kLevelCount; ++level) {
        EXPECT_EQ(betValues[betIndexOf(levelMinBets[level])], levelMinBets[level]) << level;
        EXPECT_EQ(betValues[betIndexOf(levelMaxBets[level])], levelMaxBets[level]) << level;
    }
    EXPECT_THAT((std::array{betValues[46], betValues[163], betValues[203], betValues[376]}),
                ElementsAre(500, 10000, 20000, 600000));
    EXPECT_THAT((std::array{lizardBankPercent(4999), lizardBankPercent(5000), lizardBankPercent(INT_MAX)}),
                ElementsAre(80, 70, 2));
}

TEST(History, AFullRingDropsItsOldestAndOnceALapCountsOneFewer) {
    LuckHistory ring;
    ringBufferInit(ring, 3);
    for (const double income : {1, 2, 3, 4}) ringBufferPush(ring, {income, 1});
    // The fourth push takes the place of income 1. The records come out with 2, the oldest, in
    // last place, so callers can't take the order as chronological.
    EXPECT_THAT(ringBufferRecords(ring), ElementsAre(LuckRecord{3, 1}, LuckRecord{4, 1}, LuckRecord{2, 1}));
    ringBufferPush(ring, {5, 1});
    // After the fifth push the ring holds 3, 4 and 5, but the ratio is (4 + 5) / (1 + 1) = 4.5;
    // with the oldest counted it would be 4.
    EXPECT_EQ(ringRatio(ring), 4.5);
}

TEST(Requests, AValueCannotSpillIntoAnotherKey) {
    EXPECT_EQ(Request("http://host/addChat").withMessage("text", "a b&c=é?").with("roomId", 7).url(),
              "http://host/addChat?text=a_b%26c%3D%C3%A9%3F&roomId=7");
}

std::string replacementMarks(int count) {
    std::string marks;
    for (int mark = 0; mark < count; ++mark) marks += "\ufffd";
    return marks;
}

TEST(Requests, NamesAndMessagesGoInTheFormThatTheServerTakes) {
    // A name holds 127 bytes but not 129, so 42 marks of three bytes (126) fit and a 43rd does
    // not. A message holds 170 marks (510 bytes) but not 171, and it keeps its line feeds.
    const struct {
        std::string given;
        std::string name;
        std::string message;
    } cases[]{
        {"Ann\nLee", "Ann Lee", "Ann\nLee"},
        {"a\tb\rc\x7f"
         "d\u0085e\u2028f\u2029g",
         "a b c d e f g", "a b c d e f g"},
        // A stray byte, a surrogate and a sequence cut short each become U+FFFD.
        {"Zo\xff\xed\xa0\x80\xc3", "Zo" + replacementMarks(3), "Zo" + replacementMarks(3)},
        {"Émile 张小红 🎰", "Émile 张小红 🎰", "Émile 张小红 🎰"},
        // Cut between characters: the "é" that would cross the bound goes whole.
        {std::string(127, 'a') + "é", std::string(127, 'a'), std::string(127, 'a') + "é"},
        // As much as typing takes, each byte three once it is a mark.
        {std::string(251, '\xff'), replacementMarks(42), replacementMarks(170)},
    };
    for (const auto& [given, name, message] : cases) {
        EXPECT_EQ(cleanName(given), name) << given;
        EXPECT_EQ(cleanMessage(given), message) << given;
    }
    // The last three are a sequence cut short, an overlong form of "/" and a code point above
    // U+10FFFF.
    EXPECT_THAT(
        (std::array{isUtf8(""), isUtf8("\ufffd"), isUtf8("\xc3"), isUtf8("\xc0\xaf"), isUtf8("\xf4\x90\x80\x80")}),
        ElementsAre(true, true, false, false, false));
    EXPECT_EQ(Request("http://host/createUser").withName("name", "Ann\nLee").url(),
              "http://host/createUser?name=Ann_Lee");
}

class OverTime : public testing::Test {
protected:
    static constexpr std::int64_t kStart = 1'800'000'000;

    OverTime() { startAfresh(); }
    // The clock is shared by the whole process, so a pinned time would otherwise leak into later
    // tests.
    ~OverTime() override { engine::clock().followSystem(); }

    static void startAfresh() {
        engine::store().close();
        at(0);
    }
    // Counts from kStart, not from the current time, so a smaller number than before turns the
    // clock back.
    static void at(std::int64_t seconds) { engine::clock().setSeconds(kStart + seconds); }
};

TEST_F(OverTime, TheCalendarMovesOnADayOrStartsOver) {
    using namespace BonusCalendar;
    // Day 0 is collected at second 0. The next day opens at 72000, and at 144000, twice that, it
    // has been missed and the cycle starts over. A clock set back changes nothing.
    const struct {
        int later;
        DayState first;
        DayState second;
    } cases[]{{-500000, DayState::Collected, DayState::Locked},
              {71999, DayState::Collected, DayState::Locked},
              {72000, DayState::Collected, DayState::Ready},
              {143999, DayState::Collected, DayState::Ready},
              {144000, DayState::Ready, DayState::Locked}};
    for (const auto& [later, first, second] : cases) {
        startAfresh();
        advance();
        markCollected(0);
        at(later);
        advance();
        EXPECT_EQ(stateOf(0), first) << later;
        EXPECT_EQ(stateOf(1), second) << later;
        EXPECT_GE(today(), 0);
    }
}

TEST_F(OverTime, PlayTimeCarriesAndNeverRunsBackward) {
    CommonUtiles::sessionStart();
    at(86390);
    EXPECT_EQ(CommonUtiles::getTotalTime(), "0d:23h:59m:50s");
    at(1000);
    EXPECT_EQ(CommonUtiles::getTotalTime(), "0d:23h:59m:50s");
    // The reading at 1000 added nothing but became the new starting point, so 15 seconds more make
    // 86390 + 15 = 86405.
    at(1015);
    EXPECT_EQ(CommonUtiles::getTotalTime(), "1d:0h:0m:5s");
}

TEST_F(OverTime, APromotionHoldsThroughItsLastSecondAndASaleFollowsASale) {
    QSUserDefaults::standardUserDefaults().setObject(
        engine::ValueMap{{"start", kStart}, {"end", kStart + 10}, {"count", 5}}, kVolcano);
    startWelcomeSale();
    at(10);
    loadPromos();
    EXPECT_EQ(volcanoPromo.count, 5);
    EXPECT_EQ(updateSaleTimer(), 1190);

    at(1200);
    loadPromos();
    EXPECT_FALSE(volcanoPromo.active);
    EXPECT_EQ(updateSaleTimer(), 0);
    // The call before this one returned 0 as the sale ran out; the next, in the same second,
    // already gives a negative number, checked only as a range.
    EXPECT_THAT(updateSaleTimer(), testing::AllOf(testing::Ge(-1500), testing::Le(-600)));
}

}  // namespace
