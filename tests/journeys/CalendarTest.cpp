/*
 * Plays the daily bonus calendar from a launch to the credits it leaves behind, with the days
 * prepared in the store and the clock moved by hand. A test sets the bounds and states of the
 * days, starts the game, finds buttons by the name of their picture, and compares the credits and
 * the texts on the cards with sums worked out beforehand. The balance starts at 1000, so an
 * expected sum is 1000 plus the payments made so far. Several tests restart on the way to see that
 * payments and progress were saved.
 */
#include <algorithm>

#include "core/BonusCalendar.h"
#include "core/Globals.h"
#include "core/SavedState.h"
#include "core/Tutorial.h"
#include "engine/Engine.h"
#include "engine/store/Store.h"
#include "tests/support/Journey.h"

using BonusCalendar::kDaySeconds;
using engine::store;

namespace {

constexpr const char* kCollect = "Daily bonus_die_02.png";
constexpr const char* kClose = "menu_close.png";
constexpr const char* kAnywhere = "temno.png";

class Calendar : public Journey {
protected:
    /// Launches into the calendar, with so many seconds left of the day of this index. The last `ready` days are.
    void openOnDay(int day, int secondsLeft, int ready = 1) {
        game();
        setTutorStep(TutorStep::Done);
        // last_day is the second at which the day in progress ends, and start_day lies day + 1
        // whole days before it. With day 2 and 5000 seconds left, the first day began three days
        // before that end, so two days are over and the third is running.
        store().setInt("last_day", kStartOfTime + secondsLeft);
        store().setInt("start_day", kStartOfTime + secondsLeft - (day + 1) * kDaySeconds);
        for (int each = 0; each <= day; ++each) {
            // The keys count from 1 while day counts from 0. State 1 is ready to collect and 2 is
            // collected: day 4 with one ready gives 2 to the first four keys and 1 to day_bonus5.
            store().setInt("day_bonus" + std::to_string(each + 1), each > day - ready ? 1 : 2);
        }
        start();
        waitForScene("DailyBonusLayer");
    }

    // Gives one place for each collect button within reach, in the order the buttons are reported.
    // A caller that needs them by date has to sort them by x.
    static std::vector<engine::Vec2> collectButtons() {
        std::vector<engine::Vec2> places;
        for (const auto& button : drive::reachableButtons()) {
            if (button.name == kCollect) places.push_back(button.at);
        }
        return places;
    }
};

TEST_F(Calendar, HastyTapsAndAHastyClosePayEachDayOnceAndForGood) {
    openOnDay(2, 5000, 3);
    const std::vector<engine::Vec2> days = collectButtons();
    ASSERT_EQ(days.size(), 3);
    // The places were noted before the first payment, so the second and third rounds hit the same
    // two spots again and must add nothing.
    for (int round = 0; round < 3; ++round) {
        game().tap(days[0]);
        game().tap(days[1]);
    }
    // The two cards pay 1000 and 500 times 1.10. The first day, 50 x 1.10 = 55, is left over for
    // the cross.
    EXPECT_EQ(credits(), 1000 + 1100 + 550);

    const engine::Vec2 close = *findButton(kClose);
    for (int tap = 0; tap < 3; ++tap) game().tap(close);
    waitForScene("WorldLayer");
    restart();
    EXPECT_EQ(drive::runningSceneName(), "WorldLayer");
    EXPECT_EQ(credits(), 1000 + 1100 + 550 + 55) << "the cross pays what a tap would";
}

TEST_F(Calendar, EachCardShowsWhatItsDayPaysWhicheverWayItIsTakenAndKeepsWhatItWasPaid) {
    // Level 40 with three friends: the level counts x2.66 and the friends x1.16. The first day was collected by a
    // version that kept no payments, the second is ready with a friend's gift of 7, and the third is today.
    game();
    setTutorStep(TutorStep::Done);
    store().setInt("last_day", kStartOfTime + 5000);
    store().setInt("start_day", kStartOfTime + 5000 - 3 * kDaySeconds);
    store().setInt("day_bonus1", 2);
    store().setInt("gift_daily_bonus_1", 7);
    start();
    game().state({{"stageCount", 39}});
    friend_count = 3;
    // The second and third days become ready only now, with the level and the friends already in
    // place when the calendar is opened.
    store().setInt("day_bonus2", 1);
    store().setInt("day_bonus3", 1);
    const auto showsExactly = [](std::string_view text) { return std::ranges::count(drive::look().texts, text) > 0; };
    const auto openCalendar = [this] {
        press("idol_01.png");
        waitForScene("DailyBonusLayer");
        wait(0.5);
    };

    openCalendar();
    // Prices drop their fraction: 1000 x 2.66 x 1.16 is 3085.6 and shows as 3085. The gift is
    // added unmultiplied, 1542 + 7 = 1549.
    EXPECT_TRUE(showsExactly("154")) << "day 1, priced as of now: 50 x 2.66 x 1.16";
    EXPECT_TRUE(showsExactly("1549")) << "day 2: 500 x 2.66 x 1.16 and the gift";
    EXPECT_TRUE(showsExactly("3085")) << "today: 1000 x 2.66 x 1.16";
    EXPECT_TRUE(showsExactly("4628")) << "tomorrow: 1500 x 2.66 x 1.16";
    std::vector<engine::Vec2> ready = collectButtons();
    ASSERT_EQ(ready.size(), 2);
    // Later days lie further right, so ready[1] is today and ready[0], the day with the gift, is
    // left for the cross to pay.
    std::ranges::sort(ready, {}, &engine::Vec2::x);
    game().tap(ready[1]);
    EXPECT_EQ(credits(), 1000 + 3085);
    wait(2.1);
    EXPECT_TRUE(showsExactly("3085")) << "the collected card";
    press(kClose);
    waitForScene("WorldLayer");
    EXPECT_EQ(credits(), 1000 + 3085 + 1549) << "the cross pays what the card showed";

    // A higher level and no friends change what is to come, and nothing that was paid.
    game().state({{"stageCount", 79}});
    saveLastDictionary();
    restart();
    openCalendar();
    for (const char* text : {"1549", "3085", "x2.66", "x1.16"}) EXPECT_TRUE(showsExactly(text)) << text;
    // No payment is on record for the first day, so its card is priced anew: 50 x 4.26 x 1.00 =
    // 213.
    for (const char* text : {"213", "x4.26", "x1.00"}) EXPECT_TRUE(showsExactly(text)) << text << ", the old day";
    EXPECT_TRUE(showsExactly("6390")) << "tomorrow: 1500 x 4.26";
    EXPECT_EQ(credits(), 1000 + 3085 + 1549);
}

// Every fifth day pays credits from a smaller base of its own, and says how many, under its orb, as the others do
// under their coins.
TEST_F(Calendar, AnOrbDaysCardShowsWhatItPaysBeforeAndAfterItIsCollected) {
    openOnDay(4, 5000);
    wait(0.5);
    const auto showsExactly = [](std::string_view text) { return std::ranges::count(drive::look().texts, text) > 0; };
    const auto showsOrb = [] {
        bool found = false;
        engine::director().runningScene()->forEachVisible([&](engine::Node& node) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
            found |= sprite && sprite->frame() && sprite->frame()->name.starts_with("return_bonus_orb");
        });
        return found;
    };
    EXPECT_TRUE(showsExactly("275")) << "day 5: 250 x 1.10";
    EXPECT_TRUE(showsOrb());
    EXPECT_TRUE(showsExactly("x2") && showsExactly("XP")) << "the orb keeps its words";
    press(kCollect);
    EXPECT_EQ(credits(), 1000 + 275);
    wait(2.1);
    EXPECT_TRUE(showsExactly("275")) << "the collected card";
    EXPECT_TRUE(showsExactly("250")) << "its base";
    EXPECT_TRUE(showsOrb());
    EXPECT_TRUE(showsExactly("x2") && showsExactly("XP")) << "the collected orb keeps its words";
}

TEST_F(Calendar, ADayThatBeginsWhileItIsOpenBecomesReadyEvenIfItsSecondIsMissed) {
    openOnDay(0, 20);
    press(kCollect);
    wait(3);
    // About 17 of the 20 seconds are left, so the last digit is not compared.
    EXPECT_TRUE(shows("00:00:1"));
    EXPECT_FALSE(hasButton(kCollect));

    // The clock jumps over the second at which the day changes and lands an hour into the next
    // one.
    game().setClock(kStartOfTime + 20 + 3600);
    wait(1.1);
    // An hour into the new day 19 hours remain, so a calendar day lasts 20 hours rather than 24.
    EXPECT_TRUE(shows("18:59:5") || shows("19:00:00"));
    press(kCollect);
    EXPECT_EQ(credits(), 1000 + 55 + 550);

    game().setClock(kStartOfTime + 5 * kDaySeconds);
    wait(1.1);
    press(kCollect);
    EXPECT_EQ(credits(), 1000 + 55 + 550 + 55) << "the cycle starts over after days away";
}

TEST_F(Calendar, AClockSetBackPaysNothingAgain) {
    openOnDay(0, 5000);
    press(kCollect);
    game().setClock(kStartOfTime - 10 * kDaySeconds);
    restart();
    press("idol_01.png");
    waitForScene("DailyBonusLayer");
    wait(2);
    EXPECT_FALSE(hasButton(kCollect));
    press(kClose);
    EXPECT_EQ(credits(), 1055);
}

TEST_F(Calendar, TheLastDayIsPaidAndTheNextOneStartsANewCycle) {
    openOnDay(29, 30);
    press(kCollect);
    // The day has 30 seconds left, so the cycle runs out while the game is still running, and that
    // alone must pay nothing.
    wait(40);
    EXPECT_EQ(credits(), 1000 + 6600);
    restart();
    press("idol_01.png");
    press(kCollect);
    EXPECT_EQ(credits(), 1000 + 6600 + 55);
}

TEST_F(Calendar, TheRowSnapsToWholeDaysAndNeverPastItsRest) {
    openOnDay(0, 5000);
    const float rest = findButton(kCollect)->x;
    const auto dragBy = [this](float distance) {
        game().drag({700, 560}, {700 + distance, 560}, 0.2);
        wait(0.6);
        return findButton(kCollect)->x;
    };
    // The pitch comes to about 227.6. A drag of 30 is a small part of that, yet it has to move the
    // row by one whole day.
    const float pitch = 0.185f * 972 * 1.265625f;
    EXPECT_EQ(dragBy(200), rest);
    EXPECT_NEAR(dragBy(-30), rest - pitch, 1);
    EXPECT_NEAR(dragBy(0), rest - pitch, 1);
    EXPECT_NEAR(dragBy(30), rest, 1);
}

TEST_F(Calendar, QuittingHalfWayThroughItsTutorialLeadsOnToTheSecondPage) {
    start();
    press(kAnywhere);
    waitForScene("DailyBonusLayer");
    press(kClose);
    // The cross must not end the tutorial: the collect button can still be pressed after it.
    wait(11);
    EXPECT_TRUE(shows("TAP ANYWHERE TO CONTINUE!"));
    press(kCollect);
    wait(2.1);
    EXPECT_EQ(tutorStep(), TutorStep::DailyBonusCollected);

    // The restart falls between the two pages, when the bonus is paid but the map has not been
    // reached.
    restart();
    press(kAnywhere);
    waitForScene("DailyBonusLayer");
    press(kAnywhere);
    waitForScene("WorldLayer");
    EXPECT_EQ(tutorStep(), TutorStep::MapTour);
    EXPECT_EQ(credits(), 1055);
}

}  // namespace
