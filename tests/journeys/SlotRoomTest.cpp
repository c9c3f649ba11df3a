// The slot scene's side of a room, against a server that says what each test needs.

#include "core/FacebookInterface.h"
#include "core/Globals.h"
#include "core/HostCallbacks.h"
#include "core/ProfilePictures.h"
#include "core/Settings.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "slot/GameControllerView.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/SlotJourney.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

constexpr int kCreditsTourney = 4;
constexpr const char* kLocked = R"({"flag":3,"rank":21345})";

// Seats the player in a tourney and then puts a scripted server in place, so that a test can
// change the room's answers while the scene runs.
class SlotRoom : public SlotJourney {
protected:
    void joinTourney(const Reels& reels) {
        sitDown(reels, 0, kCreditsTourney);
        // The server comes after `sitDown`, so entering the room does not depend on answers that
        // the test has not yet given.
        server.emplace();
    }
    static bool isAtTheMachine() { return drive::runningSceneName() == "GameControllerView"; }

    std::optional<ScriptedServer> server;
};

TEST_F(SlotRoom, TheClockReplacesTheInviteButtonAndBadRosterValuesAreSkipped) {
    joinTourney(kLoss);
    // A copy, since the answer below changes the seat itself.
    const PLAYER_INFO before = pInfo[1];
    // The name is a number, the credit a text and the level a fraction, while the score is sound.
    // Each value is judged alone: 77 is taken although its neighbours in the same answer are not.
    server->answer("gameTimer", R"({"flag":2,"time":137,"name2":5,"credit2":"many","level2":1.5,"score2":77})");
    wait(1.1);
    EXPECT_TRUE(showsExactly("137"));
    EXPECT_FALSE(hasButton("fb_btn1.png"));
    EXPECT_EQ(pInfo[1].score, 77);
    EXPECT_EQ(pInfo[1].name, before.name);
    EXPECT_EQ(pInfo[1].credit, before.credit);
    EXPECT_EQ(pInfo[1].level, before.level);
}

TEST_F(SlotRoom, ALockedResultWaitsForTheRunToBePaid) {
    joinTourney(kFiveOfAKind);
    spin();
    server->answer("gameTimer", kLocked);
    wait(2);
    // The result is known after two seconds, but the win of five of a kind is still being shown,
    // so the scene has to stay.
    EXPECT_EQ(gamePlayStatus, kFirstResultDue);
    EXPECT_TRUE(isAtTheMachine());
    waitForScene("GameOverView");
    // Reaching the result view is not enough: the win must have been credited on the way there.
    EXPECT_EQ(credits(), kCredits - bet() + kPays[5] * bet());
}

TEST_F(SlotRoom, ARunThatEndsOnTheWayToTheShopOpensItsResultAfterwards) {
    joinTourney(kLoss);
    server->answer("gameTimer", kLocked);
    // Status and rank are set by hand rather than awaited from the poll, so that the run can end
    // at an exact moment: after the press on the shop button, before the shop is there.
    gamePlayStatus = kFirstResultDue;
    tourneyRank = 21345;
    press("coin_btn.png");
    machine().finalStage();
    wait(3);
    ASSERT_EQ(drive::runningSceneName(), "ShopScene");
    press("shop_close.png");
    waitForScene("GameOverView", 5);
}

TEST_F(SlotRoom, APlayerOutOfCreditsSeesTheResultToo) {
    joinTourney(kLoss);
    // Exactly one bet is left, so the spin takes the credits to 0 and the state to `CannotSpin`.
    // No further run will end and bring up the result.
    _cData->z_value = bet();
    spinToEnd();
    ASSERT_EQ(_cData->slotState, SlotState::CannotSpin);
    server->answer("gameTimer", kLocked);
    waitForScene("GameOverView", 5);
}

TEST_F(SlotRoom, AnOpenGambleHoldsBackAutoSpinAndTheResult) {
    joinTourney(kThreeOfAKind);
    // A hold of 1.1 seconds starts auto spin, which then competes with the open gamble.
    game().hold(*findButton("spin_01.png"), 1.1);
    press("yourwin_doublegame");
    const int spins = _cData->spinCount;
    server->answer("gameTimer", kLocked);
    // Long enough for another spin to start or the result to open if the gamble did not hold them
    // back.
    wait(6);
    EXPECT_EQ(_cData->spinCount, spins);
    EXPECT_TRUE(isAtTheMachine());

    press("lucky_top");
    waitForScene("GameOverView", 10);
    // One bet and one win: the gamble paid out the amount it was opened with, and auto spin took
    // nothing more.
    EXPECT_EQ(credits(), kCredits - bet() + kPays[3] * bet());
}

TEST_F(SlotRoom, ALostRoomWaitsForAnOpenGambleToPayOut) {
    joinTourney(kThreeOfAKind);
    spinToEnd();
    // Read after the win has been credited, so the payout of the gamble must bring the credits
    // back to this same figure.
    const double before = credits();
    press("yourwin_doublegame");
    server->answer("gameTimer", "<html>");
    wait(5);
    press("lucky_top");
    waitForScene("WorldLayer", 10);
    EXPECT_EQ(credits(), before);
}

TEST_F(SlotRoom, TheSceneAfterABonusGameGoesOnWithTheContinuePoll) {
    joinTourney(kLoss);
    // With this status the newly built scene must ask `continueGame` from the start. The count of
    // 0 for `gameTimer` shows that it does not begin with the ordinary poll.
    gamePlayStatus = kFirstResultShown;
    server->answer("continueGame", R"({"flag":1,"time":9})");
    engine::director().replaceScene(GameControllerView::scene());
    wait(1.5);
    EXPECT_EQ(server->count("gameTimer"), 0);
    // The 9 comes from the `time` of the answer above.
    EXPECT_THAT(game().takeLog().sounds, Contains("sound/countdown9.mp3"));

    server->answer("continueGame", R"({"flag":2,"rank":12345})");
    waitForScene("GameOverView", 5);
    EXPECT_EQ(gamePlayStatus, kFinalResultShown);
}

TEST_F(SlotRoom, AnUnreadableAnswerLeadsToTheMapOnce) {
    joinTourney(kLoss);
    server->answer("gameTimer", "<html>");
    waitUntil([] { return !isAtTheMachine(); }, 2);
    // Caught while the change of scene is still running. If a later poll started a second change,
    // another scene would be running once it is over.
    const engine::ScenePtr first = engine::director().runningScene();
    waitUntil([] { return !engine::director().isChangingScene(); });
    EXPECT_EQ(engine::director().runningScene(), first);
    waitForScene("WorldLayer");
    EXPECT_EQ(GameControllerView::sharedGameController(), nullptr);
}

TEST_F(SlotRoom, TheInviteButtonLogsInMovesTheSeatAndKeepsTheRoomGoing) {
    sitDown(kLoss);
    const std::string guestId = facebookId;
    press("fb_btn1.png");
    waitUntil([] { return fb_log_status; }, 5);
    EXPECT_NE(facebookId, guestId);
    EXPECT_TRUE(engine::files().exists(ProfilePictures::ownPath()));
    // Exactly one seat may carry the new id: 0 would mean that the seat was not moved, 2 that the
    // player sits there twice.
    waitUntil([] { return std::ranges::count(pInfo, facebookId, &PLAYER_INFO::id) == 1; }, 5);
    closeMessage("NO FRIENDS SET");

    // Logged in, the button only invites, and no answer tells that the dialog has closed.
    press("fb_btn1.png");
    // The server is put in place after the second press, so it counts just the polls made since
    // the dialog was asked for.
    server.emplace();
    wait(6);
    EXPECT_GT(server->count("gameTimer"), 0);
}

TEST_F(SlotRoom, ARefusedMergeIsRepeatedOnceASecondAndABadPictureIsIgnored) {
    joinTourney(kLoss);
    server->answer("me", R"({"id":"42","name":"Ann Lee"})");
    server->answer("42/picture", "no picture");
    // The picture address now leads to the scripted server too, where the answer is text and not
    // an image.
    settings.pictureURL = settings.serverURL;
    // The end of the login is reported directly, with the profile address on the scripted server,
    // so no dialog is involved.
    HostCallbacks::loginFinished(kLoginSlotInviteMenu, server->urlOf("me"), 0);
    wait(3.5);
    // Requests at about 0, 1, 2 and 3 seconds make four within 3.5 seconds.
    EXPECT_EQ(server->count("updateWithFacebook"), 4);
    const auto requests = game().takeLog().requests;
    EXPECT_THAT(requests, Contains(HasSubstr("&newId=42&userName=Ann_Lee&")));
    EXPECT_THAT(requests, testing::Not(Contains(server->urlOf("me")))) << "a profile address may hold a token";
    EXPECT_TRUE(fb_log_status);
    EXPECT_FALSE(engine::files().exists(ProfilePictures::ownPath()));

    server->answer("updateWithFacebook", R"({"flag":1})");
    wait(4);
    // The fifth request is accepted with flag 1, and the rest of the four seconds brings no sixth.
    EXPECT_EQ(server->count("updateWithFacebook"), 5);
}

}  // namespace
