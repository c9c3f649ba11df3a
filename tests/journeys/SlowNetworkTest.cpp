// Servers that take their time: an answer that comes late still leads on, one that never comes ends in the warning
// at the limit, and pictures that are slow to come hold up nothing.

#include <fmt/core.h>

#include "core/FacebookInterface.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "engine/net/Http.h"
#include "online/FriendLayer.h"
#include "tests/support/HostileServer.h"
#include "tests/support/MapJourney.h"
#include "world/WorldLayer.h"

namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr const char* kNetworkWarning = "Network Connection Error!";

// Measures real time. The game's own clock is scripted and can't tell how long an answer was held.
double secondsSince(Steady::time_point start) {
    return std::chrono::duration<double>(Steady::now() - start).count();
}

class SlowNetwork : public MapJourney {
protected:
    void TearDown() override {
        // The limits belong to the client that all tests share. Resetting them here also covers a
        // test that fails halfway.
        engine::http().setLimits({});
        MapJourney::TearDown();
    }
};

TEST_F(SlowNetwork, AnAnswerHeldFifteenSecondsOnTheRoadStillLeadsIntoTheRoom) {
    openMap();
    ScriptedServer server;
    server.relay();
    server.slowDown("createUser", 15s);
    waitForButton("casual_01.png");
    const Steady::time_point pressed = Steady::now();
    // Both clocks are read at the press: the real one must show the delay, the scripted one must
    // not.
    const std::int64_t pressedOnTheClock = engine::clock().seconds();
    press("casual_01.png");
    waitForScene("GameControllerView");
    EXPECT_GE(secondsSince(pressed), 15);
    // The scripted clock stands while an answer is awaited, so the bar takes its usual time.
    EXPECT_NEAR(engine::clock().seconds() - pressedOnTheClock, 21, 1);
    // The long wait must not make the game send the request a second time.
    EXPECT_EQ(server.count("createUser"), 1);
}

TEST_F(SlowNetwork, AnAnswerHeldPastTheLimitEndsInTheWarningAtTheLimit) {
    openMap();
    const double before = credits();
    ScriptedServer server;
    server.relay();
    // Set once the map is open, and shorter than the three seconds of the delay below, so the
    // limit is reached first.
    engine::http().setLimits({.silence = 2s});
    server.slowDown("createUser", 3s);
    waitForButton("casual_01.png");
    const Steady::time_point pressed = Steady::now();
    press("casual_01.png");
    waitUntil([] { return shows(kNetworkWarning); });
    EXPECT_GE(secondsSince(pressed), 2);
    // Below the three seconds at which the held answer would come, so it was the limit that
    // brought the warning and not the answer.
    EXPECT_LT(secondsSince(pressed), 2.9);
    hammer("PopUp_01_button_01.png");
    waitForScene("WorldLayer");
    // A room that was never entered costs nothing.
    EXPECT_EQ(credits(), before);
    EXPECT_TRUE(hasButton("casual_01.png"));
}

TEST_F(SlowNetwork, ClosingAListOfSlowPicturesLetsTheBankAskAtOnceAndStopsThem) {
    constexpr int kFriends = 20;
    openMap();
    facebookId = "someone";
    ScriptedServer server;
    settings.pictureURL = settings.serverURL;
    // The doubled brace is one brace in the result. The loop adds each friend's pair of fields,
    // such as "id1":"f1","name1":"Friend 1", and the closing brace follows where the answer is
    // set.
    std::string friends = fmt::format(R"({{"flag":1,"count":{})", kFriends);
    for (int number = 1; number <= kFriends; ++number) {
        friends += fmt::format(R"(,"id{0}":"f{0}","name{0}":"Friend {0}")", number);
        server.answer(fmt::format("f{}/picture", number), blackPng(64, 64));
    }
    server.answer("getFriendInfo", friends + "}");
    server.answer("checkBank", R"({"result":100})");
    server.slowDown("/picture", 5s);
    const auto picturesAsked = [&server] {
        int asked = 0;
        for (int number = 1; number <= kFriends; ++number) asked += server.count(fmt::format("f{}/picture", number));
        return asked;
    };

    fbIndex = kLoginMapSendGifts;
    const Steady::time_point opened = Steady::now();
    WorldLayer::getCurrentWorld()->addChild(FriendLayer::createLayer(), 1000);
    // The list is closed only when at least one picture is under way; otherwise there would be no
    // download to stop.
    waitUntil([&] { return picturesAsked() > 0; });
    press("menu_close.png");
    const Steady::time_point closed = Steady::now();
    // Read right after the close and compared again at the end: a picture asked for later would
    // have slipped out of the queue.
    const int askedBeforeTheClose = picturesAsked();
    press("sales_01.png");
    EXPECT_EQ(server.count("checkBank"), 1);
    // Each picture is held for five seconds, so a bank request that had to wait for one of them
    // would take longer than this.
    EXPECT_LT(secondsSince(closed), 1);
    EXPECT_LT(secondsSince(opened), std::chrono::duration<double>(engine::HttpClient::kScriptedPatience).count() + 2);
    waitUntil([] { return shows("$ "); });

    // Long enough for the downloads that were stopped to free their places, and for any queued one to leave.
    std::this_thread::sleep_for(1500ms);
    // The sleep lets real time pass for the transfers; these ticks then give the game the chance
    // to send whatever it might still have queued.
    wait(1);
    // With twenty friends, no more pictures may have been asked for than the client transfers side
    // by side.
    EXPECT_LE(askedBeforeTheClose, engine::HttpClient::kSideBySideTransfers);
    EXPECT_EQ(picturesAsked(), askedBeforeTheClose);
}

}  // namespace
