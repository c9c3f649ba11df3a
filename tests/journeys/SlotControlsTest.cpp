// The slot scene between spins: its buttons, the menu, the tutorial and a location's promotion.

#include "core/Globals.h"
#include "core/Promotions.h"
#include "core/QSUserDefaults.h"
#include "core/Tables.h"
#include "core/Tutorial.h"
#include "slot/GameControllerView.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/SlotJourney.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

using SlotControls = SlotJourney;

// Sits down on a level with little money, so that the highest bet is out of reach and the lowest
// is not. The state must follow the bet both ways without a spin in between.
TEST_F(SlotControls, TheBetMovesBetweenTheLevelsBoundsAndDecidesWhetherASpinIsPossible) {
    sitDown(kLoss, 0, 0, {{"stageCount", 1}, {"credits", 20}});
    // Thirty presses are meant to run past the bound, not just up to it: a bet that wrapped round
    // or overshot would miss the exact values expected below.
    const auto pressOften = [this](const char* button) {
        for (int i = 0; i < 30; ++i) press(button);
    };
    pressOften("bet_button_02.png");
    EXPECT_EQ(bet(), levelMaxBets[1]);
    EXPECT_EQ(_cData->slotState, SlotState::CannotSpin);
    EXPECT_TRUE(shows("GET MORE ORBS"));

    pressOften("bet_button_01.png");
    EXPECT_EQ(bet(), levelMinBets[1]);
    EXPECT_EQ(_cData->slotState, SlotState::Ready);
    wait(3.7);
    EXPECT_FALSE(shows("GET MORE ORBS"));
    EXPECT_TRUE(hasButton("spin_01.png"));
}

TEST_F(SlotControls, TheLineSetsGoRoundAndTheChoiceOutlastsARestart) {
    sitDown(kLoss);
    // Each press moves on by two lines, and 8 goes back to 2. The fifth press leaves the machine
    // on 4 rather than on the 2 where the round began, so the check after the restart can't pass
    // on a starting value.
    for (const int lines : {4, 6, 8, 2, 4}) {
        press("linest_01.png");
        EXPECT_EQ(machine().betHand->number_of_played_lines(), lines);
    }
    restart();
    enterMachine();
    EXPECT_EQ(machine().playedLines(), 4);
}

TEST_F(SlotControls, ThereIsOnlyOneMenuBoardAndItClosesOnce) {
    sitDown(kLoss);
    ScriptedServer server;
    server.answer("getGiftCount", R"({"flag":73})");
    spin();
    // The place is kept because the later taps go to the point itself, whatever the menu has laid
    // over the button by then.
    const engine::Vec2 menuButton = *findButton("menu_1.png");
    game().tap(menuButton);
    waitForRest();  // which enables the menu button again
    game().tap(menuButton);
    wait(1);
    EXPECT_EQ(std::ranges::count(drive::look().texts, "PAY TABLE"), 1);
    EXPECT_TRUE(showsExactly("73"));

    const engine::Vec2 cross = *findButton("menu_close.png");
    game().tap(cross);
    // No time passes between the two taps, so the second one arrives while the board is still
    // closing.
    game().tap(cross);
    wait(1);
    EXPECT_FALSE(shows("PAY TABLE"));
    EXPECT_TRUE(hasButton("spin_01.png"));
}

TEST_F(SlotControls, NoGambleOpensUnderTheMenu) {
    sitDown(kThreeOfAKind);
    spinToEnd();
    const double before = credits();
    const engine::Vec2 doubleButton = *findButton("yourwin_doublegame");
    press("menu_1.png");
    // The tap goes to the remembered place of the gamble button, which now lies under the menu.
    // Credits that stay the same show that nothing was staked.
    game().tap(doubleButton);
    EXPECT_EQ(credits(), before);
}

TEST_F(SlotControls, LeavingForTheLobbyInTheMiddleOfARunForfeitsItsWin) {
    sitDown(kThreeOfAKind);
    spin();
    press("menu_1.png");
    waitForButton("menu_btn.png");
    std::vector<engine::Vec2> entriesFromTheBottom;
    for (const auto& button : drive::reachableButtons()) {
        if (button.name == "menu_btn.png") entriesFromTheBottom.push_back(button.at);
    }
    // The menu's entries share one picture name, so the entry is chosen by position: index 4 is
    // the fifth found. `at` throws if there are fewer, instead of tapping at random.
    game().tap(entriesFromTheBottom.at(4));
    waitForScene("WorldLayer");
    EXPECT_THAT(game().takeLog().requests, Contains(HasSubstr("/logOut?")));

    enterMachine();
    EXPECT_EQ(_cData->slotState, SlotState::Ready);
    // The bet of the abandoned run stays paid and its three of a kind is not credited.
    EXPECT_EQ(credits(), kCredits - bet());
}

TEST_F(SlotControls, TheTutorialTakesThreeTapsAndStartsNoSpin) {
    sitDown(kLoss);
    const engine::Vec2 spinButton = *findButton("spin_01.png");
    // The step is set back after the first visit and before the second, so that the scene entered
    // next is the one that runs the tutorial.
    setTutorStep(TutorStep::FirstMachine);
    enterMachine();
    game().tap(spinButton);
    EXPECT_TRUE(shows("YOUR TOTAL"));
    game().tap(spinButton);
    EXPECT_TRUE(shows("CHAT BUTTON"));
    EXPECT_FALSE(shows("YOUR TOTAL"));
    // The step is still the old one after two taps; the third moves it to `Done`.
    EXPECT_EQ(tutorStep(), TutorStep::FirstMachine);
    game().tap(spinButton);
    EXPECT_FALSE(shows("TAP ANYWHERE"));
    EXPECT_EQ(tutorStep(), TutorStep::Done);
    EXPECT_EQ(credits(), kCredits);
    // Full credits above show that three taps on the spin button's place took no bet. This spin
    // shows that the button works again afterwards.
    spinToEnd();
}

TEST_F(SlotControls, APromotionCountsDownItsPlaysAndItsEndLeadsToTheMap) {
    constexpr int kVolcanoLocation = 3;
    sitDown(kLoss, kVolcanoLocation);
    _cData->locationsUnlocked[kVolcanoLocation] = false;
    auto& defaults = QSUserDefaults::standardUserDefaults();
    // The promotion has two plays and far more time than the test needs, so it is the count that
    // ends it. It must be stored before `loadPromos` runs.
    defaults.setObject(engine::ValueMap{{"start", 1}, {"end", kStartOfTime + 9999}, {"count", 2}}, kVolcano);
    loadPromos();

    spinToEnd();
    EXPECT_EQ(defaults.dictionaryForKey(kVolcano)["count"].asInt(), 1);
    EXPECT_FALSE(shows("OFFER EXPIRED"));
    spin();
    // Auto spin is switched on during the second and last play. A third bet missing from the
    // credits would mean that it had spun on behind the window.
    autoSpinMode = true;
    waitForRest();
    wait(2);
    EXPECT_TRUE(shows("OFFER EXPIRED"));
    EXPECT_FALSE(volcanoPromo.active);
    EXPECT_EQ(credits(), kCredits - 2 * bet()) << "auto spin went on under the window";

    press("multiwindow_btn_blue");
    waitForScene("WorldLayer");
}

}  // namespace
