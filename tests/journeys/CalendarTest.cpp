#include "core/BonusCalendar.h"
#include "core/Tutorial.h"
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
        store().setInt("last_day", kStartOfTime + secondsLeft);
        store().setInt("start_day", kStartOfTime + secondsLeft - (day + 1) * kDaySeconds);
        for (int each = 0; each <= day; ++each) {
            store().setInt("day_bonus" + std::to_string(each + 1), each > day - ready ? 1 : 2);
        }
        start();
        waitForScene("DailyBonusLayer");
    }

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
    for (int round = 0; round < 3; ++round) {
        game().tap(days[0]);
        game().tap(days[1]);
    }
    EXPECT_EQ(credits(), 1000 + 1100 + 550);

    const engine::Vec2 close = *findButton(kClose);
    for (int tap = 0; tap < 3; ++tap) game().tap(close);
    waitForScene("WorldLayer");
    restart();
    EXPECT_EQ(drive::runningSceneName(), "WorldLayer");
    EXPECT_EQ(credits(), 1000 + 1100 + 550 + 60);
}

TEST_F(Calendar, ADayThatBeginsWhileItIsOpenBecomesReadyEvenIfItsSecondIsMissed) {
    openOnDay(0, 20);
    press(kCollect);
    wait(3);
    EXPECT_TRUE(shows("00:00:1"));
    EXPECT_FALSE(hasButton(kCollect));

    game().setClock(kStartOfTime + 20 + 3600);
    wait(1.1);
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
    wait(11);
    EXPECT_TRUE(shows("TAP ANYWHERE TO CONTINUE!"));
    press(kCollect);
    wait(2.1);
    EXPECT_EQ(tutorStep(), TutorStep::DailyBonusCollected);

    restart();
    press(kAnywhere);
    waitForScene("DailyBonusLayer");
    press(kAnywhere);
    waitForScene("WorldLayer");
    EXPECT_EQ(tutorStep(), TutorStep::MapTour);
    EXPECT_EQ(credits(), 1055);
}

}  // namespace
