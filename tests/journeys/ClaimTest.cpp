// Gifts and the savings bank against answers that are lost on their way, and against a server that lies.

#include <fmt/core.h>

#include <httplib.h>

#include <csignal>
#include <thread>

#include "core/GameData.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "tests/support/MapJourney.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TempFolder.h"

using Loss = ScriptedServer::Loss;

namespace {

constexpr int kGift = 5000;
/// Of 1 March 2027, as in every journey.
constexpr std::int64_t kNoon = 1'803'902'400;

/// A player on the map, logged in as "bob", whose friend "ann" has sent him a gift of coins on the game's own server.
class Claim : public MapJourney {
protected:
    void SetUp() override {
        openMap();
        server.emplace();
        server->relay();
        for (const char* id : {"ann", "bob"}) {
            server->ask(fmt::format(
                "createUser?name={0}&username={0}&level=10&credit=900&xp=5&fb_status=1&score=0&country=FI", id));
        }
        server->ask("inviteFriend?userId=ann&friendId=bob");
        server->ask(fmt::format("sendGift?sender=ann&receiver=bob&type=2&amount={}", kGift));
        engine::store().setString("facebookId", facebookId = "bob");
        engine::store().setBool("facebook_login", fb_log_status = true);
    }

    /// The game's own server is a new one after the restart, though it keeps its data.
    void restartGame() {
        server.reset();
        restart();
        server.emplace();
        server->relay();
    }

    void openGifts() {
        press("gift_01.png");
        press("PopUp_gift_01.png");
        waitForScene("WorldLayer");
        wait(1);
    }

    void closeGifts() {
        while (hasButton("menu_close.png")) {
            press("menu_close.png");
            wait(0.5);
        }
    }

    std::optional<ScriptedServer> server;
};

class LostClaim : public Claim, public testing::WithParamInterface<std::optional<Loss>> {};

TEST_P(LostClaim, IsListedAgainAndPaysOnceWhenMadeAgain) {
    const double before = credits();
    openGifts();
    if (GetParam()) server->lose("getGift", *GetParam());
    press("button_claim_01.png");
    wait(2);
    if (GetParam()) {
        EXPECT_EQ(credits(), before);
        // The row comes back once the game has given up on the answer, and after a restart. A held answer takes
        // the transfer's time-out, which is counted in real seconds.
        for (int tries = 0; tries < 150 && !hasButton("button_claim_01.png"); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            wait(0.1);
        }
        EXPECT_TRUE(hasButton("button_claim_01.png"));
        restartGame();
        openGifts();
        // Twice in one frame, as an impatient player taps.
        tapTwiceInOneFrame("button_claim_01.png");
        wait(2);
        EXPECT_EQ(server->count("getGift"), 1);
    }
    EXPECT_EQ(credits(), before + kGift);
    press("multiwindow_btn_green");
    wait(1);
    EXPECT_FALSE(hasButton("button_claim_01.png"));
    closeGifts();

    restartGame();
    EXPECT_EQ(credits(), before + kGift);
    openGifts();
    EXPECT_FALSE(hasButton("button_claim_01.png"));
}

INSTANTIATE_TEST_SUITE_P(WhateverBecomesOfItsAnswer, LostClaim,
                         testing::Values(std::nullopt, Loss::BadGateway, Loss::Dropped, Loss::Garbled, Loss::Held));

class BankReport : public MapJourney {
protected:
    /// A server that answers as ours does, for a bank that a friend's two tourneys have filled.
    void serve(bool reported) {
        server.emplace();
        server->answer("checkBank",
                       fmt::format(R"({{"result":{},"bank_total":200,"bank_recent":200}})", reported ? 0 : 200));
    }

    void lookIntoTheBank(std::string_view shown) {
        press("sales_01.png");
        waitUntil([shown] { return shows(shown); });
        press("menu_close.png");
    }

    std::optional<ScriptedServer> server;
};

class LostBankReport : public BankReport, public testing::WithParamInterface<std::optional<Loss>> {};

TEST_P(LostBankReport, IsPaidOnceByTheNextLook) {
    openMap({{"LizardBank", 1500}});
    saveLastDictionary();
    engine::store().setString("facebookId", facebookId = "bob");
    serve(false);
    if (GetParam()) {
        server->lose("checkBank", *GetParam());
        lookIntoTheBank("$ 1500");
        server.reset();
        restart();
        serve(true);
    }
    lookIntoTheBank("$ 1700");
    serve(true);
    lookIntoTheBank("$ 1700");
    server.reset();
    restart();
    EXPECT_EQ(_cData->LizardBank, 1700);
}

INSTANTIATE_TEST_SUITE_P(WhateverBecomesOfItsAnswer, LostBankReport,
                         testing::Values(std::nullopt, Loss::BadGateway, Loss::Dropped, Loss::Garbled));

class RefusedBankReport : public BankReport, public testing::WithParamInterface<const char*> {};

TEST_P(RefusedBankReport, OpensTheBankAsSavedAndLeavesALostReportOwed) {
    openMap({{"LizardBank", 1500}});
    saveLastDictionary();
    engine::store().setString("facebookId", facebookId = "bob");
    serve(false);
    server->lose("checkBank", Loss::Dropped);
    lookIntoTheBank("$ 1500");
    server->answer("checkBank", GetParam());
    lookIntoTheBank("$ 1500");
    EXPECT_EQ(_cData->LizardBank, 1500);
    server.reset();
    restart();
    EXPECT_EQ(_cData->LizardBank, 1500);

    // The report that was lost before the refused one is paid, once.
    serve(true);
    lookIntoTheBank("$ 1700");
    lookIntoTheBank("$ 1700");
    server.reset();
    restart();
    EXPECT_EQ(_cData->LizardBank, 1700);
}

INSTANTIATE_TEST_SUITE_P(OfEachKind, RefusedBankReport,
                         testing::Values(R"({"result":350})", R"({"result":-100})", R"({"result":"200"})",
                                         R"({"result":200,"bank_total":400,"bank_recent":100})",
                                         R"({"result":0,"bank_total":150,"bank_recent":100})", R"({"flag":1})"));

/// `zarnova-drive` on a folder that a kill carries over to the next life, logged in as "bob" with the daily bonus
/// taken.
class Life : public ChildProcess {
public:
    Life(const std::filesystem::path& folder, const std::string& server)
        : ChildProcess({ZARNOVA_BIN_DIR "/zarnova-drive", "--data-dir", folder.string(), "--server", server, "--clock",
                        std::to_string(kNoon)}) {
        for (const char* command :
             {R"(set Tutor 5)", R"(set last_day 3607804800)", R"(set facebookId "bob")", R"(set facebook_login true)",
              "start", "wait 8", "press gift_01.png", "wait 1", "press PopUp_gift_01.png", "wait 2"}) {
            run(command);
        }
    }

    std::string run(const std::string& command) const {
        writeLine(command);
        const std::string answer = readLine().value_or("");
        EXPECT_THAT(answer, testing::HasSubstr(R"("ok":true)")) << command;
        return answer;
    }
};

/// The game's own server in a process of its own, where "ann" has sent her friend "bob" a gift of coins, and between
/// it and a game a connection that carries the claim to the server and holds its answer back.
class KilledClaim : public testing::Test {
protected:
    void SetUp() override {
        for (const char* id : {"ann", "bob"}) {
            ask(fmt::format("createUser?name={0}&username={0}&level=10&credit=900&xp=5&fb_status=1&score=0&country=FI",
                            id));
        }
        ask("inviteFriend?userId=ann&friendId=bob");
        ask(fmt::format("sendGift?sender=ann&receiver=bob&type=2&amount={}", kGift));
        settings.serverURL = server.url();
        between.emplace();
        between->relay();
        between->lose("quellin/getGift", Loss::Held);
    }

    std::string ask(const std::string& request) { return client.Get("/quellin/" + request)->body; }

    /// The address of the connection that holds the claim's answer.
    std::string origin() const { return between->urlOf("").substr(0, between->urlOf("").size() - 1); }

    /// Claims in the game's first life, which is killed once the server has taken the claim.
    void claimAndDie(const std::filesystem::path& game) {
        Life first(game, origin());
        EXPECT_THAT(first.run("look"), testing::HasSubstr(R"("credits":1000,)"));
        first.run("press button_claim_01.png");
        for (int poll = 0; poll < 500 && ask("getGiftCount?userId=bob") != R"({"flag":0})"; ++poll)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_EQ(ask("getGiftCount?userId=bob"), R"({"flag":0})");
        EXPECT_EQ(first.stop(SIGKILL), -SIGKILL);
    }

    /// Claims the gift that the game lists, and closes what it shows then.
    static void claimAndClose(const Life& life, int credits) {
        life.run("press button_claim_01.png");
        life.run("wait 2");
        EXPECT_THAT(life.run("look"), testing::HasSubstr(fmt::format(R"("credits":{},)", credits)));
        life.run("press multiwindow_btn_green");
        life.run("wait 1");
        EXPECT_THAT(life.run("look"), testing::Not(testing::HasSubstr("button_claim_01.png")));
    }

    const TempFolder folder;
    ServerProcess server{folder.path() / "server"};
    httplib::Client client{server.url()};
    std::optional<ScriptedServer> between;
};

TEST_F(KilledClaim, IsMadeAgainInTheNextLifeAndPaidOnce) {
    claimAndDie(folder.path() / "game");
    between.reset();
    const Life second(folder.path() / "game", server.url());
    EXPECT_THAT(second.run("look"), testing::HasSubstr(R"("credits":1000,)"));
    claimAndClose(second, 1000 + kGift);
}

TEST_F(KilledClaim, IsPaidToThatGameAloneThoughAnotherOnTheAccountClaimsItToo) {
    // The other game, in a folder of its own, lists the gift before the first claims it.
    const Life other(folder.path() / "other", server.url());
    ASSERT_THAT(other.run("look"), testing::HasSubstr("button_claim_01.png"));
    claimAndDie(folder.path() / "game");
    claimAndClose(other, 1000);

    between.reset();
    const Life second(folder.path() / "game", server.url());
    claimAndClose(second, 1000 + kGift);
}

}  // namespace
