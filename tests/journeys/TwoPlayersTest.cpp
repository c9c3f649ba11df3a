// Two games, each in a process of its own, on one server: Ann plays in this process and Bob in the other.

#include <fmt/core.h>

#include "core/BonusCalendar.h"
#include "core/Globals.h"
#include "core/Tables.h"
#include "engine/app/Clock.h"
#include "online/Player.h"
#include "server/GameServer.h"
#include "tests/support/OtherGame.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/SlotJourney.h"

namespace {

constexpr const char* kCollect = "Fast level Up_Collect_01.png";
constexpr const char* kOk = "multiwindow_btn_green";
/// Its stake is played as a credits tourney, which the leaderboard's middle tab then shows.
constexpr int kCreditsLevelIndex = 15;

class TwoPlayers : public SlotJourney {
protected:
    TwoPlayers() {
        useReels(kFiveOfAKind);
        options.settings.name = "Ann";
        options.settings.profileId = "ann";
        options.settings.friends = {"bob"};
    }

    // The address is known only once the program runs, so it is put into the settings here. Call
    // this or startServerOnGameClock() before startBoth(), which hands the address to both games.
    void startServerProgram() {
        program.emplace(folder.path() / "server", std::vector<std::string>{"--lists", options.lists});
        options.settings.server = program->url();
    }

    /// The program keeps real time, so a whole tourney needs a server that follows the game's clock.
    void startServerOnGameClock() {
        // This server lives in the test's own process, so its clock can read the engine's. Time
        // then passes for it as the game is ticked, and 60 seconds of play go by as fast as the
        // test can step them.
        server.emplace(server::GameServer::Options{
            .dataDir = folder.path() / "server",
            .listsDir = options.lists,
            .clock = [] { return engine::clock().exactSeconds(); },
            .waitHold = {},
            .tourney = {.play = 60},
        });
        options.settings.server = server->url();
    }

    void TearDown() override {
        // Bob goes before the rest is torn down, since his process works in a folder inside this
        // fixture's folder.
        bob.reset();
        SlotJourney::TearDown();
    }

    /// Both start on the map, and log in there.
    void startBoth() {
        openMap({{"stageCount", kCreditsLevelIndex}});
        bob.emplace(std::vector<std::string>{"--data-dir", folder.path() / "bob", "--server", options.settings.server,
                                             "--name", "Bob", "--id", "bob", "--clock", std::to_string(kStartOfTime)});
        // These values are set ahead of Bob's "start", so that his launch already finds them.
        bob->run("set Tutor 5");
        bob->run(fmt::format("set last_day {}", kStartOfTime + BonusCalendar::kDaySeconds));
        bob->run(fmt::format("set start_day {}", kStartOfTime));
        bob->run("start");
        bob->run("until WorldLayer");
        // Gives Bob the amount kCredits that the tests later compare with. The doubled braces are
        // literal ones for fmt, so only the two single pairs are filled in.
        bob->run(fmt::format(R"(state {{"credits":{},"stageCount":{},"gameCount":50}})", kCredits, kCreditsLevelIndex));

        bobPresses("gift_01.png");
        bobPresses("menu_close.png");
        press("gift_01.png");
        press("menu_close.png");
    }

    // Steps both games in turn by a quarter of a second, so neither runs far ahead of the other
    // while they wait for something that passes through the server. The condition is tested before
    // the first step and costs no time if it already holds. After 500 steps, which is 125 seconds
    // of game time, it throws and names Bob's scene.
    void bothUntil(const std::function<bool()>& condition) {
        for (int steps = 0; !condition(); ++steps) {
            if (steps == 500) throw std::runtime_error("waited in vain; Bob is at " + bob->scene());
            wait(0.25);
            bob->run("wait 0.25");
        }
    }

    // Waits with both games moving, because Bob's button may depend on something Ann's game has
    // yet to do.
    void bobPresses(const std::string& button) {
        bothUntil([&] { return bob->hasButton(button); });
        bob->run("press " + button);
    }

    // Returns only when both can spin. Stepping one game alone could leave the other behind while
    // the room fills.
    void enterTogether(TourneyMode mode) {
        game().enter(0, static_cast<int>(mode));
        bob->run(fmt::format("enter 0 {}", static_cast<int>(mode)));
        bothUntil([this] { return hasButton("spin_01.png") && bob->hasButton("spin_01.png"); });
    }

    // Looks in pInfo, the seats as Ann's game knows them, so a score of Bob's found here has come
    // through the server. A missing id throws, which also ends a bothUntil() whose condition asks
    // for it. The reference points into pInfo and is best read at once.
    static const PLAYER_INFO& seatOf(std::string_view id) {
        const auto seat = std::ranges::find(pInfo, id, &PLAYER_INFO::id);
        if (seat == pInfo.end()) throw std::runtime_error(fmt::format("{} has no seat", id));
        return *seat;
    }

    // Each test fills either server or program. Members are destroyed from the last to the first,
    // so Bob's game would go before the server it talks to.
    std::optional<server::GameServer> server;
    std::optional<ServerProcess> program;
    std::optional<OtherGame> bob;
};

TEST_F(TwoPlayers, MeetChatAreRankedAlikeAndPaidOnceAndStandOnTheLeaderboard) {
    startServerOnGameClock();
    startBoth();
    enterTogether(TourneyMode::Credits);
    const double win = kPays[5] * bet();
    // Ann wins three times and Bob once, so their scores are 3 * win and win, and their places
    // must differ.
    for (int spins = 0; spins < 3; ++spins) spinToEnd();
    bobPresses("spin_01.png");
    bothUntil([&] { return seatOf("bob").score == win; });
    // The other direction: Ann's total has to reach Bob's screen, in the shortened form that
    // convertCredit gives.
    bothUntil([&] { return bob->showsExactly(Player::convertCredit(static_cast<int>(3 * win))); });

    press("chat_btn.png");
    press("str_bg.png");
    // The "&" and "=" would split a query string if they were sent unescaped, and the letters
    // outside ASCII check the encoding. Bob must see the very same text.
    game().type("a&b=c żółć");
    press("send_chat_1.png");
    bobPresses("chat_btn.png");
    bobPresses("str_bg.png");
    bothUntil([this] { return bob->showsExactly("a&b=c żółć"); });
    bob->run("type Привет, Аня, как дела?");
    bobPresses("send_chat_1.png");
    bothUntil([] { return showsExactly("Привет,"); });
    EXPECT_TRUE(showsExactly("Bob"));

    const double annBefore = credits();
    const double bobBefore = bob->credits();
    bothUntil([this] { return hasButton(kCollect) && bob->hasButton(kCollect); });
    const auto rewardOf = [](std::string_view id) {
        // Counts only higher scores, so equal ones share the better place. With nobody ahead the
        // stake's reward is multiplied by 5, with one ahead by 3, with two by 2; a sixth place
        // would make at() throw.
        const auto ahead =
            std::ranges::count_if(pInfo, [&](const auto& seat) { return seat.score > seatOf(id).score; });
        return levelRewards[kCreditsLevelIndex - 1] * std::array{5.0, 3.0, 2.0, 1.5, 1.0}.at(ahead);
    };
    // Both are worked out before anyone leaves, while pInfo still holds the tourney's final
    // scores.
    const double annReward = rewardOf("ann");
    const double bobReward = rewardOf("bob");
    EXPECT_GT(annReward, bobReward);
    press(kCollect);
    // Bob leaves by a different button than Ann, and his reward must reach him all the same.
    bobPresses("timer_01.png");
    bothUntil([this] { return hasButton("cup_01.png") && bob->hasButton("cup_01.png"); });
    EXPECT_EQ(credits(), annBefore + annReward);
    EXPECT_EQ(bob->credits(), bobBefore + bobReward);

    press("cup_01.png");
    waitForScene("LeaderboardLayer");
    wait(0.5);
    // A superset is enough, because the board may list others besides these two.
    EXPECT_THAT(drive::look().texts, testing::IsSupersetOf({std::string("Me"), fmt::format("{}", 3 * win),
                                                            std::string("Bob"), fmt::format("{}", win)}));
}

TEST_F(TwoPlayers, AnInvitedFriendGetsEachKindOfGiftOnce) {
    startServerProgram();
    startBoth();
    // Bob's game is the one that sends, since only this one's record can be looked into.
    press("gift_01.png");
    press("PopUp_F_01.png");
    closeMessage("You invited\nbob.");
    press("menu_close.png");

    bobPresses("gift_01.png");
    bobPresses("PopUp_gift_03.png");
    // Sends one gift of the given kind and waits for the message that tells how it went, then
    // closes it so that the next can be sent.
    const auto send = [this](const char* kind, const char* outcome) {
        bobPresses(kind);
        bobPresses("button_send_01.png");
        bothUntil([&] { return bob->showsExactly(outcome); });
        bobPresses(kOk);
    };
    for (const char* kind :
         {"HigherBet_orb_01.png", "FrendZone_coin_01.png", "FrendZone_iap_01.png", "FrendZone_idol_01.png"}) {
        send(kind, "You sent a gift successfully!");
    }
    // The coin gift went out in the loop above, so a second one to the same friend is turned down.
    // Four gifts are left to claim, not five.
    send("FrendZone_coin_01.png", "You sent a gift already!");

    press("gift_01.png");
    press("PopUp_gift_01.png");
    for (int gifts = 0; gifts < 4; ++gifts) {
        waitForButton("button_claim_01.png");
        // Copies the position, so the second tap lands on the same spot even if the first has
        // already taken the button away.
        const engine::Vec2 claim = *findButton("button_claim_01.png");
        game().tap(claim);
        game().tap(claim);
        press(kOk);
        wait(1);
    }
    EXPECT_FALSE(hasButton("button_claim_01.png"));

    // The sums are read after a relaunch, so they also show that the claims were saved.
    restart();
    const int amount = levelMaxBets[kCreditsLevelIndex];
    // Each of the four kinds lands in a place of its own: credits, XP, the bank and tomorrow's
    // bonus. Each grew by one amount, so a double tap that counted twice would show here as 2 *
    // amount.
    EXPECT_EQ(credits(), kCredits + amount);
    EXPECT_EQ(_cData->XP, amount);
    EXPECT_EQ(_cData->LizardBank, amount);
    EXPECT_EQ(BonusCalendar::giftOf(BonusCalendar::today() + 1), amount);
}

TEST_F(TwoPlayers, AServerKilledUnderTheirRoomSendsBothToTheMapWithAllCredits) {
    startServerProgram();
    startBoth();
    enterTogether(TourneyMode::Casual);
    spinToEnd();
    const double won = credits();
    bothUntil([&] { return bob->showsExactly(Player::convertCredit(static_cast<int>(won))); });
    // Bob has not spun, so his seat still has the credits he came with.
    EXPECT_EQ(seatOf("bob").credit, kCredits);

    // SIGKILL cannot be caught, so the server gets no chance to tell the players or to tidy up;
    // both games have to notice by themselves.
    program->stop(SIGKILL);
    bothUntil([this] { return hasButton("cup_01.png") && bob->hasButton("cup_01.png"); });
    EXPECT_EQ(bob->credits(), kCredits);
    EXPECT_EQ(credits(), won);
    // What Ann won must also have been saved on her side, as the server is gone for good.
    restart();
    EXPECT_EQ(credits(), won);
}

}  // namespace
