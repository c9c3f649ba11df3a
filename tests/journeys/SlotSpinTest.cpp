// Spins with known outcomes, each followed to its end: on the screen, in the room's upload and in the saved game.

#include <fmt/core.h>

#include <cmath>

#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/Tables.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "slot/GameControllerView.h"
#include "tests/support/SlotJourney.h"

using testing::HasSubstr;

namespace {

// Gives the spin tests one way to check the money in the places where it appears, and helpers to
// follow a free spin series and to time a spin.
class SlotSpin : public SlotJourney {
protected:
    /// The player's latest upload since the log was last taken.
    std::string lastUpload() {
        // Later matches replace earlier ones, so the newest upload remains. It is empty if there
        // was none, which fails the caller's `HasSubstr`.
        std::string last;
        for (const std::string& url : game().takeLog().requests) {
            if (url.find("updatePlayers?userId=" + facebookId) != std::string::npos) last = url;
        }
        return last;
    }

    /// Ends the journey.
    void expectCreditsEverywhere(double expected) {
        // A few ticks for the label and the upload to catch up with the credits.
        wait(0.1);
        EXPECT_EQ(credits(), expected);
        EXPECT_TRUE(showsExactly(formatMoney(expected)));
        EXPECT_THAT(lastUpload(), HasSubstr(fmt::format("&credit={}&", expected)));
        // The restart comes last because it replaces the screen and the log that the checks above
        // read. What it brings back is the saved amount.
        restart();
        EXPECT_EQ(credits(), expected);
    }

    void waitForState(SlotState state) {
        waitUntil([state] { return _cData->slotState == state; });
    }

    /// From the announcement until the result is shown.
    void playFreeSpins() {
        press("temno.png");
        // The button of the running series is awaited first; otherwise the wait for the end of
        // `freeSpinMode` could pass before the series has begun.
        waitForButton("FreeSpins_1.png");
        // A whole series plays out here, hence the much longer limit.
        waitUntil([] { return !_cData->freeSpinMode; }, 200);
    }

    /// Seconds to the ready state from `meanwhile`, which runs half a second into a spin.
    double timeSpin(const std::function<void()>& meanwhile) {
        spin();
        wait(0.5);
        meanwhile();
        // Counting starts after the half second and after `meanwhile`, so two results can be
        // compared with each other but are not the full length of a spin.
        int ticks = 0;
        // The condition counts its own calls, one for each tick, and 60 ticks make a second: 150
        // calls give 2.5.
        waitUntil([&] { return ++ticks, _cData->slotState == SlotState::Ready; });
        return ticks / 60.0;
    }
};

TEST_F(SlotSpin, ALossCostsTheBetAndItsOrbEarnsAsMuchExperience) {
    sitDown(kLoss);
    spinToEnd();
    // The orb is still on its way when the run ends, and the experience comes with it.
    wait(2);
    EXPECT_EQ(_cData->XP, bet());
    EXPECT_FALSE(hasButton("yourwin_doublegame"));
    expectCreditsEverywhere(kCredits - bet());
}

TEST_F(SlotSpin, ALineWinIsCountedUpPaidAndOfferedToTheGamble) {
    sitDown(kThreeOfAKind);
    const double win = kPays[3] * bet();
    spin();
    // The final amount must appear on the screen while the run goes on, before the wait for its
    // end.
    waitUntil([&] { return showsExactly(formatMoney(kCredits - bet() + win)); });
    waitForRest();
    waitForButton("yourwin_doublegame");
    // The gamble is offered the win alone, without the bet or the balance.
    EXPECT_EQ(machine().doubleGameWin, win);
    expectCreditsEverywhere(kCredits - bet() + win);
}

TEST_F(SlotSpin, ABalancePastTheLargestIntegerIsShownInFull) {
    sitDown(kThreeOfAKind);
    // Chosen so that the spin ends on exactly 3 000 000 000. Were the pay 5 and the bet 10, the
    // start would be 2 999 999 960; less 10 and plus 50 gives the round figure, which no 32-bit
    // signed integer can hold.
    game().state({{"credits", 3'000'000'000.0 - (kPays[3] - 1) * bet()}});
    spinToEnd();
    wait(1);
    EXPECT_EQ(credits(), 3'000'000'000);
    EXPECT_TRUE(showsExactly("3 000 000 000"));
    // The room's figure of the player's credits stops at 2 147 483 647; the player's own seat does not.
    waitUntil([&] { return showsExactly("3.0b"); });
}

TEST_F(SlotSpin, AMoneyPotPaysABetForEachPair) {
    const auto [pot, neighbour] = locationScatterPairs[0];
    // The pair lies on the first two reels. It shows once in each row, so the expected pay is
    // `kRowCount` bets.
    sitDown({pot, neighbour, 0, 1, 2});
    spinToEnd();
    expectCreditsEverywhere(kCredits - bet() + kRowCount * bet());
}

TEST_F(SlotSpin, AJackpotIsHeldToHalfOfItsBase) {
    sitDown(kJackpot);
    spinToEnd();
    // Three jokers and a symbol pay far less than the base.
    expectCreditsEverywhere(kCredits - bet() + kFeaturePays[3] * bet() / 2);
}

TEST_F(SlotSpin, FreeSpinsPayTheirTriggerAtOnceAndTheirTotalOnce) {
    const auto [pot, neighbour] = locationScatterPairs[0];
    // The money pot pair gives the triggering spin a pay of its own. That makes it possible to
    // tell what is paid at once from what waits for the end of the series.
    sitDown({kPlaySymbolFreeSpin, kPlaySymbolFreeSpin, kPlaySymbolFreeSpin, pot, neighbour});
    const double afterTrigger = kCredits - bet() + kRowCount * bet();
    spin();
    waitForState(SlotState::FreeSpinsStarting);
    EXPECT_EQ(credits(), afterTrigger);

    playFreeSpins();
    // The series is over but its results are still open, and the credits have not moved. The total
    // follows once they are closed.
    EXPECT_EQ(credits(), afterTrigger);
    press("temno.png");
    waitForRest();
    // Ten spins of three jokers win far more than the upper bound.
    const double total = 1.5 * SlotMachine::kFreeSpinsAwarded * kFreeSpinFactors[3] * bet();
    EXPECT_EQ(machine().doubleGameWin, total);
    // Credits are rounded up to whole ones, so a total ending in .5 adds another half.
    expectCreditsEverywhere(std::ceil(afterTrigger + total));
}

// Returns the first visible sprite with this frame, or null if none is on the screen. `hasPicture`
// is asked first because `frame()` is dereferenced right after it.
engine::Sprite* findPicture(std::string_view frame) {
    engine::Sprite* found = nullptr;
    engine::director().runningScene()->forEachVisible([&](engine::Node& node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(&node);
        if (!found && sprite && sprite->hasPicture() && sprite->frame()->name == frame) found = sprite;
    });
    return found;
}

/// The amount on a label of this picture whose text ends with `unit`.
std::optional<double> amountOn(std::string_view frame, std::string_view unit = "") {
    const engine::Sprite* panel = findPicture(frame);
    if (!panel) return std::nullopt;
    for (const engine::NodePtr& child : panel->children()) {
        const auto* label = dynamic_cast<engine::Label*>(child.get());
        // An empty `unit` matches every text, so by default the first label with text is taken.
        // Empty labels are passed over because `std::stod` throws on them.
        if (!label || label->text().empty() || !label->text().ends_with(unit)) continue;
        std::string text = label->text();
        // Thousands are set apart by spaces, at which `std::stod` would stop: "1 250 $" would read
        // as 1. Without them it reads 1250 and ignores the unit.
        std::erase(text, ' ');
        return std::stod(text);
    }
    return std::nullopt;
}

struct FreeSpinsCase {
    const char* name;
    std::array<int, kReelCount> reels;
    int pendingSpins;  ///< Free spins laid ready before the first spin, as a jackpot field leaves them.
    int triggerSymbols;
    double paidInBets;  ///< 0 where the combos' shares make it uneven.

    // GoogleTest finds this by its name and prints the case's name instead of its bytes.
    friend void PrintTo(const FreeSpinsCase& each, std::ostream* out) { *out << each.name; }
};

class FreeSpinCounter : public SlotSpin, public testing::WithParamInterface<FreeSpinsCase> {};

// Watches the counter on every tick of a series and compares what it showed with the results panel
// and with the credits paid. The cases differ in how the series starts and in how its total comes
// about.
TEST_P(FreeSpinCounter, NeverShowsMoreThanTheSeriesPaysAndEndsOnItBeforeTheResults) {
    const FreeSpinsCase& each = GetParam();
    sitDown(each.reels);
    // Set after sitting down and before the spin, which then starts the series whatever its reels
    // show.
    _cData->freeSpinCount = each.pendingSpins;
    _cData->freeSpinTriggerCount = static_cast<std::uint16_t>(each.triggerSymbols);
    spin();
    waitUntil([] { return _cData->slotState == SlotState::FreeSpinsStarting; });
    // Taken at the announcement, when the triggering spin has already been paid, so the difference
    // at the end belongs to the series alone.
    const double before = credits();

    std::vector<double> shown;
    std::optional<double> atResults;
    double total = 0;  ///< What the series pays, before the credits are made whole.
    // The hook refers to the local variables above, so it has to be removed before they go out of
    // scope.
    game().afterTick = [&] {
        const std::optional<double> counter = amountOn("CurrentWin.png");
        // Records changes only: a counter that stands at 20 for a hundred ticks adds one entry.
        if (counter && (shown.empty() || shown.back() != *counter)) shown.push_back(*counter);
        // Happens once, on the first tick that shows the results. The last counter value is fixed
        // there, so a counter that catches up later does not pass. A counter that never appeared
        // counts as 0.
        if (!atResults && findPicture("freespins_results_02")) {
            atResults = shown.empty() ? 0 : shown.back();
            total = _cData->freeSpinsWin;
        }
    };
    playFreeSpins();
    game().afterTick = nullptr;
    const std::optional<double> results = amountOn("freespins_results_02", "$");
    // Has to stop the test, since the comparisons below dereference the value.
    ASSERT_TRUE(results);
    press("temno.png");
    waitForRest();

    EXPECT_EQ(results, std::stod(formatMoney(total)));
    EXPECT_EQ(atResults, results) << testing::PrintToString(shown);
    EXPECT_TRUE(std::ranges::all_of(shown, [&](double amount) { return amount <= *results; }))
        << testing::PrintToString(shown);
    // The counter may stand still or rise, but not fall back.
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << testing::PrintToString(shown);
    // Credits are made whole upwards at the end of every run.
    const double paid = credits() - before;
    // With 100 credits before and a total of 7.5, the credits become 108 and the series has paid
    // 8.
    EXPECT_EQ(paid, std::ceil(before + total) - before);
    if (each.paidInBets > 0) {
        EXPECT_EQ(paid, each.paidInBets * bet());
    }
}

// In the first case the reels start ten spins themselves and the expected 15 bets come to 1.5 for
// each. The other two have spins laid ready with a trigger count. The last gives 0 bets, which
// skips the exact check and leaves the comparisons between counter, results and credits.
INSTANTIATE_TEST_SUITE_P(
    Cases, FreeSpinCounter,
    testing::Values(
        FreeSpinsCase{
            "HeldToTheMostItPays", {kPlaySymbolFreeSpin, kPlaySymbolFreeSpin, kPlaySymbolFreeSpin, 0, 1}, 0, 0, 15},
        FreeSpinsCase{"RaisedToTheLeastItPays", {0, 1, 2, 0, 1}, 10, 3, 5},
        FreeSpinsCase{"ThreefoldOfWhatTheyWon", {0, 0, 0, 1, 2}, 3, 5, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlotSpin, PendingFreeSpinsStartWhateverTheFieldShowsAndSpareTheNextWin) {
    sitDown(kThreeOfAKind);
    _cData->freeSpinCount = 1;
    spin();
    playFreeSpins();
    press("temno.png");
    waitForRest();

    // The second spin is an ordinary one on the same reels. It must cost its bet and pay the plain
    // line win, with nothing left over from the free spin.
    const double before = credits();
    spinToEnd();
    expectCreditsEverywhere(before - bet() + kPays[3] * bet());
}

TEST_F(SlotSpin, ABonusGamePaysItsTriggerAtOnceAndItsPrizeInTheNextScene) {
    const auto [pot, neighbour] = locationScatterPairs[0];
    sitDown({kPlaySymbolBonus, kPlaySymbolBonus, kPlaySymbolBonus, pot, neighbour});
    const double afterTrigger = kCredits - bet() + kRowCount * bet();
    spin();
    press("start_bonus_game");
    // Once the controller is gone the slot scene can pay nothing more, so the credits must already
    // hold the trigger's pay.
    waitUntil([] { return GameControllerView::sharedGameController() == nullptr; });
    EXPECT_EQ(credits(), afterTrigger);

    // What every bonus game ends with.
    _cData->bonusGameSumm = 777;
    // A fresh slot scene picks up the sum, as it would after a played bonus game.
    engine::director().replaceScene(GameControllerView::scene());
    press("collectfeature_button");
    waitForRest();
    EXPECT_EQ(machine().doubleGameWin, 777);
    expectCreditsEverywhere(afterTrigger + 777);
}

TEST_F(SlotSpin, ALevelUpEndsAutoSpinPaysItsRewardAndOffersTheNewMaximumBet) {
    // One point short of the next level: even a losing spin earns its bet as experience, so the
    // first spin levels up.
    sitDown(kLoss, 0, 0, {{"stageCount", 0}, {"XP", levelXP[0] - 1}});
    // Kept because the press on the maximum bet changes `bet()` before the final sum is made.
    const double staked = bet();
    game().hold(*findButton("spin_01.png"), 1.1);
    press("LevelUp_button_01.png");
    press("maxbet_main");
    EXPECT_EQ(playerLevel(), 2);
    EXPECT_EQ(bet(), levelMaxBets[1]);
    waitForButton("spin_01.png");
    // Time in which auto spin would take another bet if the level-up had not ended it; the
    // expected credits allow for one.
    wait(5);
    expectCreditsEverywhere(kCredits - staked + levelRewards[0]);
}

TEST_F(SlotSpin, TheLastCoinsLeadToThePromptAndTheNextTapToTheShop) {
    sitDown(kLoss);
    // Exactly one bet, so the spin is possible and leaves 0.
    _cData->z_value = bet();
    spinToEnd();
    press("credits_btn.png");
    // With nothing left to stake, this tap leads to the shop instead of starting the reels.
    spin();
    waitForScene("ShopScene");
    press("shop_close.png");
    waitForScene("GameControllerView");
    EXPECT_TRUE(hasButton("spin_01.png"));
    expectCreditsEverywhere(0);
}

TEST_F(SlotSpin, ASecondTapStopsTheReelsEarlyAndTakesNoSecondBet) {
    sitDown(kLoss);
    const double full = timeSpin([] {});
    // The first tap stops the reels; the second must neither start another spin nor cost anything.
    const double stopped = timeSpin([this] {
        spin();
        spin();
    });
    EXPECT_LT(stopped, full - 0.3);
    // Two timed spins, two bets, in spite of four taps on the button.
    expectCreditsEverywhere(kCredits - 2 * bet());
}

TEST_F(SlotSpin, TapsDuringTheWinShowCutItShortAndPayOnce) {
    sitDown(kFiveOfAKind);
    spin();
    while (_cData->slotState != SlotState::Ready) {
        spin();
        // Taps come at most seven ticks apart. The state is checked after each tick, because a tap
        // in the ready state would start a new spin and take a second bet.
        for (int i = 0; i < 7 && _cData->slotState != SlotState::Ready; ++i) game().tick();
    }
    expectCreditsEverywhere(kCredits - bet() + kPays[5] * bet());
}

TEST_F(SlotSpin, AHoldSpinsOnUntilTheNextTap) {
    sitDown(kLoss);
    const int before = _cData->spinCount;
    game().hold(*findButton("spin_01.png"), 1.2);
    // The third spin has begun when auto spin is switched off. It still runs to its end, and the
    // ten seconds below would show a fourth.
    waitUntil([before] { return _cData->spinCount == before + 3; });
    press("auto_spin.png");
    wait(10);
    EXPECT_TRUE(hasButton("spin_01.png"));
    expectCreditsEverywhere(kCredits - 3 * bet());
}

TEST_F(SlotSpin, ARunKeepsTheLinesAndTheBetThatItBeganWith) {
    sitDown(kThreeOfAKind);
    // The bet is raised during the run, so the stake has to be remembered for the sums below.
    const double staked = bet();
    spin();
    press("linest_01.png");
    press("bet_button_02.png");
    waitForRest();
    EXPECT_EQ(machine().doubleGameWin, kPays[3] * staked);
    // Shows that the press did raise the bet, without which the check on the win would prove
    // nothing.
    EXPECT_GT(bet(), staked);
    expectCreditsEverywhere(kCredits - staked + kPays[3] * staked);
}

TEST_F(SlotSpin, ARefusedSpinEarnsNothingAndLeavesTheControlsAlive) {
    sitDown(kLoss);
    // One credit short is the closest case in which a spin must be refused.
    _cData->z_value = bet() - 1;
    spin();
    wait(3);
    EXPECT_EQ(_cData->slotState, SlotState::CannotSpin);
    EXPECT_EQ(_cData->XP, 0);
    EXPECT_TRUE(hasButton("bet_button_01.png"));
    EXPECT_TRUE(hasButton("menu_1.png"));
}

TEST_F(SlotSpin, SpinsLeaveNoNodesBehind) {
    sitDown(kLoss);
    const auto nodesAfter = [this](int spins) {
        for (int i = 0; i < spins; ++i) spinToEnd();
        wait(3);
        return engine::Node::liveCount();
    };
    // The first spins may still create nodes that stay for good, so the baseline is taken after
    // two of them.
    const int early = nodesAfter(2);
    // Twelve more spins may add at most five nodes; leaving one behind every second spin would
    // already make six.
    EXPECT_LT(nodesAfter(12), early + 6);
}

}  // namespace
