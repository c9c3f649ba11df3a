#include "core/Globals.h"
#include "core/SavedState.h"
#include "core/Settings.h"
#include "core/Tutorial.h"
#include "engine/app/Clock.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/store/Store.h"
#include "tests/support/Journey.h"
#include "tests/support/ScriptedServer.h"

using engine::store;

namespace {

constexpr engine::Vec2 kMiddle{720, 400};
constexpr engine::Vec2 kNextFigure{1300, 400};

class Map : public Journey {
protected:
    void openMap(const engine::ValueMap& state = {}) {
        game();
        setTutorStep(TutorStep::Done);
        store().setInt("last_day", kStartOfTime * 2);
        start();
        game().state(state);
    }

    void saveAndRestart() {
        saveLastDictionary();
        restart();
    }

    void skip(int seconds) { game().setClock(engine::clock().seconds() + seconds); }

    void hammer(std::string_view button) {
        waitForButton(button);
        const engine::Vec2 at = *findButton(button);
        for (int taps = 0; taps < 8; ++taps) game().tap(at);
    }
};

TEST_F(Map, TapsAloneLeadANewPlayerToTheFirstMachine) {
    start();
    std::vector<std::string> scenes;
    for (std::size_t turn = 0; drive::runningSceneName() != "GameControllerView"; ++turn) {
        ASSERT_LT(turn, 60u) << "stuck in " << drive::runningSceneName();
        const drive::Look look = drive::look();
        if (scenes.empty() || scenes.back() != look.scene) scenes.push_back(look.scene);
        if (!look.buttons.empty()) game().tap(look.buttons[turn % look.buttons.size()].at);
        wait(1);
    }
    EXPECT_THAT(scenes, testing::ElementsAre("WorldLayer", "DailyBonusLayer", "WorldLayer", "SplashScene"));
    EXPECT_GT(credits(), 1000);
    EXPECT_THAT(facebookName, testing::MatchesRegex("guest[1-9]{10,14}"));
}

TEST_F(Map, RivalsOpenAtLevelEightAndLeadToTheLevelsTourney) {
    openMap();
    EXPECT_FALSE(hasButton("rivals_01.png"));
    game().state({{"stageCount", 11}, {"locationsUnlocked", engine::ValueVector{true, true}}});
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
    EXPECT_EQ(locationIndex, 1);
    EXPECT_EQ(pCount, kSeatCount);
}

TEST_F(Map, LockedFiguresExplainThemselvesAndTheStripAlwaysSettles) {
    openMap();
    game().tap(kNextFigure);
    wait(0.3);
    game().hold({720, 680}, 0.2);
    wait(2);
    game().drag({900, 400}, {-9000, 400}, 0.3);
    game().drag({100, 400}, {100 + 6.3f * 576, 400}, 0.3);
    for (const auto& [figure, text] :
         {std::pair{"character_02_lock.png", "level 20"}, {"character_03_lock.png", "all previous"}}) {
        wait(2);
        ASSERT_TRUE(hasButton(figure));
        EXPECT_EQ(findButton(figure)->x, kMiddle.x);
        hammer(figure);
        EXPECT_TRUE(shows(text));
        press("multiwindow_btn_green");
        wait(1);
        EXPECT_FALSE(shows("LOCKED"));
        game().drag(kMiddle, {200, 400}, 0.2);
    }
}

TEST_F(Map, TheFreeBonusIsPaidOnceInTwoHours) {
    openMap({{"stageCount", 9}});
    hammer("bonus_board.png");
    EXPECT_EQ(credits(), 1000);

    skip(7200);
    hammer("bonus_board.png");
    wait(4);
    EXPECT_TRUE(shows("2000$"));
    restart();
    skip(7100);
    hammer("bonus_board.png");
    EXPECT_EQ(credits(), 2000);

    skip(100);
    wait(0.1);
    EXPECT_TRUE(shows("GET IT!"));
    skip(-3600);
    wait(0.1);
    EXPECT_TRUE(shows("00:59:"));
}

TEST_F(Map, TheMonthlyCardPaysOnceADayAndIsSavedAtOnce) {
    game();
    store().setInt("Monthly_Start_Day", kStartOfTime / 86400 - 28);
    openMap();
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
    server.answer("checkBank", R"({"result":125})");
    press("sales_01.png");
    press("menu_close.png");
    press("sales_01.png");
    waitUntil([] { return shows("$ 1750"); });
    hammer("buttonIAP_01.png");
    wait(1);
    EXPECT_EQ(credits(), 2750);
    press("menu_close.png");
    EXPECT_TRUE(hasButton("casual_01.png"));
}

TEST_F(Map, TheMusicStartsEvenWhenItsFadeIsInterrupted) {
    openMap();
    press("cup_01.png");
    wait(3);
    engine::director().popScene();
    wait(3);
    EXPECT_TRUE(engine::audio().isMusicPlaying());
    EXPECT_EQ(engine::audio().musicVolume(), 1);
}

TEST_F(Map, EveryFailureOnTheRoadEndsInOneWarningAndAWorkingMap) {
    constexpr const char* kNetwork = "Network Connection Error!";
    const std::string list = "1/classes/velmor_locations";
    const std::string padding(6000, ' ');
    const struct {
        std::string request;
        std::string answer;
        const char* warning = kNetwork;
    } cases[]{
        {"createUser", "<html>"},
        {"createUser", R"({"flag":"1"})"},
        {"findRoom", R"({"flag":1})"},
        {"findRoom", R"({"flag":2,"game_mode":9})"},
        {"waitPlayers", R"({"flag":0})"},
        {"waitPlayers", R"({"flag":3})", "No suitable tourney"},
        {list, R"({"results":[{"content":"too short"}]})"},
        {list, R"({"results":[]})" + padding},
        {list, R"({"results":"none"})" + padding},
    };
    openMap();
    ScriptedServer server;
    settings.dataServiceURL = settings.pictureURL = settings.serverURL;
    for (const auto& [request, answer, warning] : cases) {
        SCOPED_TRACE(request + " " + answer.substr(0, 40));
        server.answer("createUser", R"({"flag":1})");
        server.answer("findRoom", R"({"flag":1,"roomId":4})");
        // Too many seats, a name of the wrong type, a hostile identifier and a picture that is none.
        server.answer("waitPlayers",
                      R"({"flag":2,"playerCount":99,"name1":5,"id1":"../x","isCpu1":0,"id2":"b","isCpu2":0})");
        server.answer(request, answer);
        const int logOuts = server.count("logOut");

        press("casual_01.png");
        waitUntil([text = warning] { return shows(text); });
        hammer("PopUp_01_button_01.png");
        waitForScene("WorldLayer");
        EXPECT_EQ(server.count("logOut"), logOuts + 1);
    }
    EXPECT_EQ(pCount, kSeatCount);
    EXPECT_EQ(pInfo[0].isCpu, PLAYER_INFO::kGuest);
    EXPECT_EQ(pInfo[1].isCpu, PLAYER_INFO::kGuest);
}

TEST_F(Map, AServerThatIsDownLeavesTheMapWorking) {
    options.settings.server = "http://127.0.0.1:1";
    openMap();
    press("casual_01.png");
    press("PopUp_01_button_01.png");
    waitForScene("WorldLayer");
    for (const char* button :
         {"gift_01.png", "idol_01.png", "gift_01.png", "idol_01.png", "sales_01.png", "menu_close.png"})
        press(button);
    EXPECT_EQ(credits(), 1000);
}

}  // namespace
