// Every reward is paid exactly once under rapid and repeated taps, and is still there after a restart.

#include "core/Globals.h"
#include "core/Tables.h"
#include "engine/scene/Director.h"
#include "slot/GameControllerView.h"
#include "tests/support/SlotJourney.h"
#include "world/MapRules.h"

namespace {

constexpr const char* kCollectLevel = "LevelUp_button_01.png";
constexpr const char* kVisitLocation = "LevelUp_object_03.png";

// A test notes the credits just before a reward, taps through hammer or press, then compares exact
// sums, so a second payment shows as surely as a missing one.
class Rewards : public SlotJourney {
protected:
    /// Taps these buttons in turn, again and again, from the moment that all can be reached.
    void hammer(const std::vector<std::string>& names) {
        // All buttons must be up before the first tap, and their places are read once. Later
        // rounds therefore still tap there after a button has gone, as a hurried player would.
        for (const std::string& name : names) waitForButton(name);
        std::vector<engine::Vec2> places;
        for (const std::string& name : names) places.push_back(*findButton(name));
        for (int round = 0; round < 4; ++round) {
            for (const engine::Vec2 place : places) game().tap(place);
        }
    }

    void expectCreditsForGood(double expected) {
        // The first check shows that the reward is booked, the second that it was saved and that
        // the start does not pay it again.
        EXPECT_EQ(credits(), expected);
        restart();
        EXPECT_EQ(credits(), expected);
    }

    /// Plays the spin that completes the level before this one, and returns the credits that the pop-up finds.
    double reachLevel(int level) {
        // Level indices count from zero. For level 12 the player starts at index 10 with
        // levelXP[10], so one spin completes level 11 and the pop-up announces 12. The level must
        // be at least 2.
        sitDown(kThreeOfAKind, 0, 0, {{"stageCount", level - 2}, {"XP", levelXP[level - 2]}});
        // Only the first location starts unlocked, so locationsUnlocked[1] can turn true only
        // through the level reached here.
        _cData->locationsUnlocked = {true};
        spin();
        waitForButton(kCollectLevel);
        // The spin's own win is already in this sum, the level's reward is not.
        return credits();
    }

    void openShop() {
        press("coin_btn.png");
        waitForScene("ShopScene");
    }

    void leaveShop() {
        hammer({"shop_close.png"});
        waitForScene("GameControllerView");
    }
};

TEST_F(Rewards, ALevelIsPaidOnceAndGivesTheMachineBack) {
    const double before = reachLevel(12);
    hammer({kCollectLevel});
    wait(4);
    EXPECT_FALSE(shows("LEVEL  12"));
    EXPECT_TRUE(hasButton("spin_01.png"));
    expectCreditsForGood(before + 1000);
}

TEST_F(Rewards, AnUnlockIsPaidOnceWhenCollectComesFirst) {
    const double before = reachLevel(20);
    // The order of the names decides which tap comes first. Here collect wins, and the visit taps
    // that follow must neither pay again nor leave the machine.
    hammer({kCollectLevel, kVisitLocation});
    wait(5);
    EXPECT_EQ(drive::runningSceneName(), "GameControllerView");
    EXPECT_EQ(locationIndex, 0);
    expectCreditsForGood(before + 2700);
    EXPECT_TRUE(_cData->locationsUnlocked[1]);
}

TEST_F(Rewards, AnUnlockIsPaidOnceAndLeadsToTheNewLocation) {
    const double before = reachLevel(20);
    hammer({kVisitLocation, kCollectLevel});
    waitForScene("SplashScene");
    waitForScene("GameControllerView");
    waitForButton("spin_01.png");
    EXPECT_EQ(locationIndex, 1);
    expectCreditsForGood(before + 2700);
    EXPECT_TRUE(_cData->locationsUnlocked[1]);
}

TEST_F(Rewards, QuittingBeforeTheTapKeepsTheLevelsReward) {
    const double before = reachLevel(12);
    restart();
    // Nothing was tapped, so the reward still due has to arrive through the restart. Its index is
    // 10, as reachLevel(12) completes the level at that index.
    EXPECT_EQ(credits(), before + levelRewards[10]);
}

TEST_F(Rewards, QuittingRightAfterTheTapKeepsTheLevelsReward) {
    const double before = reachLevel(12);
    press(kCollectLevel);
    expectCreditsForGood(before + 1000);
}

TEST_F(Rewards, ABonusPrizeIsPaidOnceWhicheverControlsAreTapped) {
    sitDown(kLoss);
    // This is how every bonus game hands its prize over.
    _cData->slotState = SlotState::BonusGame;
    _cData->bonusGameSumm = 12500;
    // The new machine scene finds the state and the sum set above and offers the prize for
    // collection.
    engine::director().replaceScene(GameControllerView::scene());

    waitForButton("collectfeature_button");
    EXPECT_TRUE(showsExactly("12 500$"));
    hammer({"collectfeature_button", "temno.png"});
    waitForRest();
    expectCreditsForGood(kCredits + 12500);
}

TEST_F(Rewards, FreeSpinsArePaidOnceAndOfferedToTheGamble) {
    sitDown(kFreeSpins, 0, 0, {{"stageCount", 60}});
    spin();
    // The same button name serves twice: here it takes the free spins on, and after they have
    // played it collects their total.
    hammer({"temno.png"});
    waitForButton("temno.png", 300);
    const double before = credits();
    // Copied before the collect, so that the checks below do not depend on what collecting does to
    // the field.
    const double total = _cData->freeSpinsWin;
    ASSERT_GT(total, 0);

    hammer({"temno.png"});
    waitForButton("yourwin_doublegame");
    EXPECT_EQ(machine().doubleGameWin, total);
    // The gamble is offered but not entered, and the win must already be in the credits and
    // outlast a restart.
    expectCreditsForGood(before + total);
}

TEST_F(Rewards, APackIsBoughtOnceAndMovesTheShopUpATier) {
    sitDown(kLoss);
    openShop();
    EXPECT_FALSE(hasButton("shop_item2.png"));
    // Both packs are tapped in turn, but only the first tap may buy: 10 000 credits and 50 000
    // from the pack make the 60 000 shown below.
    hammer({"shop_item7.png", "shop_item3.png"});
    leaveShop();
    EXPECT_TRUE(showsExactly("60 000"));

    openShop();
    EXPECT_FALSE(hasButton("shop_item7.png"));
    hammer({"shop_item2.png"});
    expectCreditsForGood(kCredits + 50000 + 6250000);
    // Two purchases in all, so none of the taps on shop_item3.png bought anything.
    EXPECT_EQ(_cData->purchase_times, 2);
    EXPECT_DOUBLE_EQ(_cData->TotalMoneySpent, 1.99 + 99.99);
}

TEST_F(Rewards, TheMonthlyCardIsBoughtOnceAndThenShowsItsDays) {
    sitDown(kLoss);
    openShop();
    hammer({"shop_item1.png"});
    leaveShop();
    openShop();
    EXPECT_FALSE(hasButton("shop_item1.png"));
    EXPECT_TRUE(showsExactly("30"));
    expectCreditsForGood(kCredits + 50000);
}

TEST_F(Rewards, TheSavingsBankIsPaidOutOnce) {
    sitDown(kLoss, 0, 0, {{"LizardBank", 4321}});
    machine().exitGame(false);
    waitForScene("WorldLayer");
    press("sales_01.png");
    hammer({"buttonIAP_01.png"});
    expectCreditsForGood(kCredits + 4321);
    // Read after the restart, so the emptied bank must have been saved along with the payment.
    EXPECT_EQ(_cData->LizardBank, 0);
}

TEST_F(Rewards, ARefusedPurchaseSaysSoAndGivesBackThePacksButNotARunningCard) {
    constexpr const char* kDeclined = "No money was taken";
    options.settings.refusePurchases = true;
    sitDown(kLoss);
    openShop();
    // The card is asked for twice, to show that a refusal leaves it open to another try.
    for (const char* item : {"shop_item1.png", "shop_item5.png", "shop_item1.png"}) {
        press(item);
        waitUntil([kDeclined] { return shows(kDeclined); });
        // While the message is up, it keeps the shop's buttons out of reach.
        EXPECT_FALSE(hasButton("shop_item3.png"));
        closeMessage(kDeclined);
        EXPECT_TRUE(hasButton("shop_item1.png") && hasButton("shop_item3.png")) << item;
    }
    leaveShop();

    // Starts a card without a purchase. The refusal of a pack must then bring back the pack's
    // button but not the card's.
    MonthlyCard::begin();
    openShop();
    press("shop_item3.png");
    closeMessage(kDeclined);
    EXPECT_TRUE(hasButton("shop_item3.png"));
    EXPECT_FALSE(hasButton("shop_item1.png"));
    leaveShop();
    EXPECT_EQ(credits(), kCredits);
    EXPECT_EQ(_cData->purchase_times, 0);
}

}  // namespace
