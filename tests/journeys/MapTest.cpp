/*
 * Plays the map through its buttons and drags, and checks what the player sees, owns and finds
 * again after a restart. Time is moved with skip(), so bonuses that take hours or days are reached
 * at once, and wait() lets animations and answers run. Tests that need a server create it after
 * the map is open and usually set facebookId first, because the requests carry it. Balances start
 * at 1000 unless a test says otherwise, so the expected sums are that amount plus what was paid.
 */
#include <fmt/core.h>

#include "core/FacebookInterface.h"
#include "core/Globals.h"
#include "core/HostCallbacks.h"
#include "core/ProfilePictures.h"
#include "core/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/store/Store.h"
#include "online/Claims.h"
#include "tests/support/MapJourney.h"
#include "tests/support/ScriptedServer.h"
#include "world/MapRules.h"
#include "world/SplashScene.h"

using engine::store;

namespace {

// The settled figure stands exactly at this x, and a drag from here moves the strip.
constexpr engine::Vec2 kMiddle{720, 400};
constexpr engine::Vec2 kNextFigure{1300, 400};

using Map = MapJourney;

TEST_F(Map, TapsAloneLeadANewPlayerToTheFirstMachine) {
    start();
    std::vector<std::string> scenes;
    // Stepping through the buttons by turn keeps one that leads nowhere from holding the player
    // up, and 60 turns are the limit. A scene is noted only when it changes, so the map appears
    // again after the daily bonus. The machine is missing from the list because the loop ends
    // there.
    for (std::size_t turn = 0; drive::runningSceneName() != "GameControllerView"; ++turn) {
        ASSERT_LT(turn, 60u) << "stuck in " << drive::runningSceneName();
        const drive::Look look = drive::look();
        if (scenes.empty() || scenes.back() != look.scene) scenes.push_back(look.scene);
        if (!look.buttons.empty()) game().tap(look.buttons[turn % look.buttons.size()].at);
        wait(1);
    }
    EXPECT_THAT(scenes, testing::ElementsAre("WorldLayer", "DailyBonusLayer", "WorldLayer", "SplashScene"));
    EXPECT_GT(credits(), 1000);
    // The digits run from 1 to 9, so a zero in the name would fail.
    EXPECT_THAT(facebookName, testing::MatchesRegex("guest[1-9]{10,14}"));
}

TEST_F(Map, RivalsOpenAtLevelEightAndLeadToTheLevelsTourney) {
    openMap();
    EXPECT_FALSE(hasButton("rivals_01.png"));
    game().state({{"stageCount", 11}, {"locationsUnlocked", engine::ValueVector{true, true}}});
    // The map is built anew from the save, so the level and the second location are in place when
    // its buttons are made.
    saveAndRestart();

    // Away and straight back: the buttons that were going in come out again.
    game().drag(kMiddle, {520, 400}, 0.1);
    wait(2);
    EXPECT_TRUE(hasButton("casual_01.png"));

    game().tap(kNextFigure);
    wait(2);
    press("rivals_01.png");
    waitForScene("SplashScene");
    EXPECT_TRUE(shows("BIG WIN TOURNEY"));
    waitForScene("GameControllerView");
    // Locations count from 0, so the second figure is 1.
    EXPECT_EQ(locationIndex, 1);
    EXPECT_EQ(pCount, kSeatCount);
}

TEST_F(Map, LockedFiguresExplainThemselvesAndTheStripAlwaysSettles) {
    openMap();
    game().tap(kNextFigure);
    wait(0.3);
    // Touches the strip 0.3 seconds after the tap, while it is still moving, and lets go without a
    // drag. It must still settle on a figure.
    game().hold({720, 680}, 0.2);
    wait(2);
    // The first drag goes far past the end of the strip. The second covers 6.3 * 576 = 3628.8, no
    // whole number of steps, so the strip has to find its place by itself.
    game().drag({900, 400}, {-9000, 400}, 0.3);
    game().drag({100, 400}, {100 + 6.3f * 576, 400}, 0.3);
    for (const auto& [figure, text] :
         {std::pair{"character_02_lock.png", "level 20"}, {"character_03_lock.png", "all previous"}}) {
        wait(2);
        ASSERT_TRUE(hasButton(figure));
        // Compared without tolerance: a strip that stops a fraction beside the middle fails.
        EXPECT_EQ(findButton(figure)->x, kMiddle.x);
        hammer(figure);
        EXPECT_TRUE(shows(text));
        // A single press must clear the message, so the hammering may not have stacked a second
        // window under it.
        press("multiwindow_btn_green");
        wait(1);
        EXPECT_FALSE(shows("LOCKED"));
        game().drag(kMiddle, {200, 400}, 0.2);
    }
}

// The other locked figures can ask whether the one before is open; index 0 has none before it. The
// scene is replaced after the change so that the figures are built with the lock.
TEST_F(Map, ALockedFirstFigureHasNoPredecessorToAskAbout) {
    openMap();
    _cData->locationsUnlocked[0] = false;
    engine::director().replaceScene(SplashScene::scene(SplashScene::kReturnToMap, false));
    press("character_01_lock.png");
    EXPECT_TRUE(shows("You must be level"));
}

TEST_F(Map, TheFreeBonusIsPaidOnceInTwoHours) {
    openMap({{"stageCount", 9}});
    hammer("bonus_board.png");
    // The two hours already run when the map opens for the first time, so nothing is paid yet.
    EXPECT_EQ(credits(), 1000);

    skip(7200);
    hammer("bonus_board.png");
    wait(4);
    EXPECT_TRUE(shows("2000$"));
    restart();
    // With the few seconds already played this is still short of 7200, so the hammering must pay
    // nothing. The later 100 seconds complete the wait.
    skip(7100);
    hammer("bonus_board.png");
    EXPECT_EQ(credits(), 2000);

    skip(100);
    wait(0.1);
    EXPECT_TRUE(shows("GET IT!"));
    // Setting the clock back an hour leaves a little over 3600 of the 7200 seconds gone, so the
    // countdown shows just under one hour.
    skip(-3600);
    wait(0.1);
    EXPECT_TRUE(shows("00:59:"));
}

// One start for the count-up: the level sets the size of the bonus, and the credits set how far
// the balance is from the 1000 on the label.
struct CountUpCase {
    int levelIndex;
    double credits;  ///< Laid over the game while the label still shows the first balance.
    const char* name;

    friend void PrintTo(const CountUpCase& each, std::ostream* out) { *out << each.name; }
};

class MapCountUp : public MapJourney, public testing::WithParamInterface<CountUpCase> {};

// The label is expected to cover the distance in at most 20 steps of equal, whole size, the last
// one cut short. With 1907 credits and a bonus of 100 the balance is 2007; 1007 / 20 = 50.35 is
// raised to 51, so it shows 1000, 1051 and so on to 1969, then 2007.
TEST_P(MapCountUp, TheCreditLabelStepsWholeFromWhatItShowsNeverPassesTheBalanceAndEndsOnIt) {
    const auto [levelIndex, laidCredits, name] = GetParam();
    openMap({{"stageCount", levelIndex}});
    skip(7200);
    ASSERT_TRUE(shows("1000$"));
    game().state({{"credits", laidCredits}});

    std::vector<double> shown;
    // Looks at the label after each tick and notes a text only when it differs from the last, so
    // no step is missed or counted twice.
    game().afterTick = [&] {
        for (std::string text : drive::look().texts) {
            // Keeps amounts that end in the dollar sign. A text that starts with it, as the bank's
            // does, is another label.
            if (text.size() < 2 || !text.ends_with('$') || text.starts_with('$')) continue;
            std::erase(text, ' ');
            const double amount = std::stod(text);
            if (shown.empty() || shown.back() != amount) shown.push_back(amount);
        }
    };
    press("bonus_board.png");
    wait(5);
    // The callback refers to locals of this test, so it is removed before they go out of scope.
    game().afterTick = nullptr;

    const double balance = credits();
    EXPECT_EQ(balance, laidCredits + FreeBonus::amountAt(levelIndex));
    ASSERT_GE(shown.size(), 3) << testing::PrintToString(shown);
    EXPECT_EQ(shown.front(), 1000);
    // The label shows whole credits, so a fraction in the balance is dropped at the end.
    EXPECT_EQ(shown.back(), std::floor(balance));
    const double step = std::ceil(std::trunc(balance - 1000) / 20);
    for (std::size_t at = 1; at + 1 < shown.size(); ++at) {
        EXPECT_EQ(shown[at], std::min(1000 + static_cast<double>(at) * step, balance)) << at;
    }
    // The first balance and up to 20 steps.
    EXPECT_LE(shown.size(), 21);
    EXPECT_TRUE(std::ranges::all_of(shown, [&](double amount) { return amount <= balance; }))
        << testing::PrintToString(shown);
}

// The case of 907 ends at 1007, where 7 / 20 is raised to 1 and the label must stop after 7 steps,
// not 20. The last case passes 2147483647 once its bonus of 1000 is added.
INSTANTIATE_TEST_SUITE_P(Cases, MapCountUp,
                         testing::Values(CountUpCase{9, 1000, "InStepsOf50"}, CountUpCase{0, 1907, "InCeiledStepsOf51"},
                                         CountUpCase{0, 907, "InStepsOf1ThatWouldPassTheBalance"},
                                         CountUpCase{199, 1000.75, "ToAFraction"},
                                         CountUpCase{9, 2147483000, "PastTheLargestInteger"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Map, TheBonusBoardKeepsTimeUnderAnotherSceneAndBurstsBesideAPopUp) {
    openMap();
    press("coin_board.png");
    waitForScene("ShopScene");
    // The map is covered by the shop while the time passes, so the board has to go by the clock
    // and not by its own ticks.
    skip(7200);
    press("shop_close.png");
    waitForScene("WorldLayer");
    EXPECT_TRUE(shows("GET IT!"));

    press("bonus_board.png");
    // Opened while the burst is still running, so its end falls into the life of the window.
    press("sales_01.png");
    wait(4);
    EXPECT_TRUE(hasButton("buttonIAP_01.png")) << "the end of the burst took the window with it";
    EXPECT_TRUE(shows("01:59:5"));
    EXPECT_TRUE(shows("1100$"));
}

TEST_F(Map, TheMonthlyCardPaysOnceADayAndIsSavedAtOnce) {
    game();
    // The day is counted from the epoch. Starting 28 days back, today and tomorrow are the last
    // two paid days of 30, so the balance grows from 51000 to 101000 and then stays.
    store().setInt("Monthly_Start_Day", kStartOfTime / 86400 - 28);
    openMap();
    // Nothing is saved by the test before this restart, so a payment kept only in memory would be
    // lost or made twice.
    restart();
    EXPECT_EQ(credits(), 51000);
    for (int day = 0; day < 2; ++day) {
        skip(86400);
        restart();
        EXPECT_EQ(credits(), 101000);
    }
}

TEST_F(Map, TheBankAddsEachAnswerAndBreaksOnce) {
    openMap({{"LizardBank", 1500}});
    facebookId = "someone";
    ScriptedServer server;
    server.answer("checkBank", R"({"result":100})");
    press("sales_01.png");
    press("menu_close.png");
    press("sales_01.png");
    // Each opening of the window asks once and adds 100, so 1500 becomes 1700; breaking the bank
    // then adds that to the 1000 credits.
    waitUntil([] { return shows("$ 1700"); });
    hammer("buttonIAP_01.png");
    wait(1);
    EXPECT_EQ(credits(), 2700);
    press("menu_close.png");
    EXPECT_TRUE(hasButton("casual_01.png"));
}

TEST_F(Map, TwoAnswersAtOnceOpenOneBankAndARefusedPurchaseCanBeTriedAgain) {
    options.settings.refusePurchases = true;
    openMap({{"LizardBank", 1500}});
    facebookId = "a&b";
    ScriptedServer server;
    server.answer("checkBank", R"({"result":100})");
    // Both taps send a request before either is answered, so both answers count. Only one window
    // may open, which the single close further down relies on.
    tapTwiceInOneFrame("sales_01.png");
    waitUntil([] { return shows("$ 1700"); });
    const std::string check = fmt::format("checkBank?userId=a%26b&claimer={}", claims::claimer());
    EXPECT_THAT(game().takeLog().requests, testing::Contains(server.urlOf(check)).Times(2));

    // The second try shows that a refusal leaves the button working.
    for (int tries = 0; tries < 2; ++tries) {
        press("buttonIAP_01.png");
        closeMessage("No money was taken");
    }
    press("menu_close.png");
    EXPECT_TRUE(hasButton("casual_01.png"));
    restart();
    EXPECT_EQ(credits(), 1000);
    // The refused purchases neither emptied the bank nor paid it out, and the additions were
    // saved.
    EXPECT_EQ(_cData->LizardBank, 1700);
}

TEST_F(Map, TheGiftButtonLogsAGuestInAndGoesOnToTheGifts) {
    // Set before the map opens, since these options describe the account that the log-in will
    // return.
    options.settings.name = "Lucky Star";
    options.settings.profileId = "p77";
    openMap();
    facebookId = "123";
    ScriptedServer server;
    server.answer("getGiftCount", R"({"flag":2})");
    press("gift_01.png");
    // One press has to carry the player through the log-in and on to the gifts, without a second
    // press.
    waitUntil([] { return shows("YOU HAVE RECEIVED A GIFT!"); });
    EXPECT_THAT(game().takeLog().requests,
                testing::Contains(server.urlOf("updatePlayerWithFacebook?userId=123&newId=p77&userName=Lucky_Star")));

    tapTwiceInOneFrame("PopUp_gift_03.png");
    press("button_InviteFriends_01.png");
    closeMessage("Your own ID is p77.");
    press("menu_close.png");
    EXPECT_TRUE(hasButton("gift_01.png"));
    EXPECT_EQ(store().getString("facebookId"), "p77");
    EXPECT_TRUE(store().getBool("facebook_login"));
}

TEST_F(Map, AProfileNameOnTwoLinesIsKeptAndSentOnOne) {
    openMap();
    facebookId = "123";
    ScriptedServer server;
    // In the raw string the backslash and the n reach the server's answer as they are, and JSON
    // turns them into a line break.
    server.answer("me", R"({"id":"p77","name":"Lucky\nStar"})");
    server.relay();
    // Enters where the host reports a finished log-in, with the address that the profile is to be
    // read from.
    HostCallbacks::loginFinished(kLoginMapPhoto, server.urlOf("me"), 0);
    wait(1);
    EXPECT_EQ(facebookName, "Lucky Star");
    EXPECT_EQ(store().getString("facebookName"), "Lucky Star");
    // The server took the name: a friend of the account sees it.
    server.ask("inviteFriend?userId=p77&friendId=cat");
    EXPECT_THAT(server.ask("getFriendInfo?userId=cat"), testing::HasSubstr(R"("name1":"Lucky Star")"));
}

TEST_F(Map, TheGiftBadgeAndTheCalendarFollowTheServersCounts) {
    openMap();
    facebookId = "123";
    ScriptedServer server;
    server.answer("findFriend", R"({"flag":6})");
    // The gifts are counted whenever the map comes back on stage.
    for (const auto& [answer, badge] :
         {std::pair{R"({"flag":37})", true}, {R"({"flag":"0"})", true}, {R"({"flag":0})", false}}) {
        server.answer("getGiftCount", answer);
        press("idol_01.png");
        waitForScene("DailyBonusLayer");
        EXPECT_EQ(friend_count, 6);
        engine::director().popScene();
        waitForScene("WorldLayer");
        wait(0.1);
        EXPECT_THAT(drive::look().texts, testing::Contains("37").Times(badge ? 1 : 0)) << answer;
    }
}

TEST_F(Map, AnOwnPictureThatIsNoneStillCompletesTheLogIn) {
    options.settings.profileId = "p77";
    openMap();
    ScriptedServer server;
    // Leads the picture request to the scripted server, which has no picture for it; the log-in
    // must finish after this one attempt and store no file.
    settings.pictureURL = settings.serverURL;
    press("photo_board.png");
    waitUntil([] { return fb_log_status; });
    EXPECT_EQ(server.count("p77/picture"), 1);
    EXPECT_FALSE(std::filesystem::exists(ProfilePictures::ownPath()));
}

TEST_F(Map, TheMusicStartsEvenWhenItsFadeIsInterrupted) {
    openMap();
    // Leaves the map right after it opened, while the music is still fading in. After the return
    // it must play at full volume and not stay where the fade broke off.
    press("cup_01.png");
    wait(3);
    engine::director().popScene();
    wait(3);
    EXPECT_TRUE(engine::audio().isMusicPlaying());
    EXPECT_EQ(engine::audio().musicVolume(), 1);
}

TEST_F(Map, AServerThatIsDownLeavesTheMapWorking) {
    // Nothing listens there, so each request fails. It is set before the map opens, so the launch
    // meets it too.
    options.settings.server = "http://127.0.0.1:1";
    openMap();
    press("casual_01.png");
    press("PopUp_01_button_01.png");
    waitForScene("WorldLayer");
    // Each press needs its button to be reachable, so a window or a lock left behind by a failed
    // request would stop the row.
    for (const char* button :
         {"gift_01.png", "idol_01.png", "gift_01.png", "idol_01.png", "sales_01.png", "menu_close.png"})
        press(button);
    EXPECT_EQ(credits(), 1000);
}

}  // namespace
