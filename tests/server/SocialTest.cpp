/*
 * Checks what lasts between games: rankings, friends, the gifts and coins that friends bring each
 * other, and the joining of two accounts. playTourney brings a tourney to its end, which ranks the
 * score and puts 100 coins into the bank of each friend; gifts pass through sendGift, gifts and
 * claim. Since an answer can get lost, the claimer that got it may ask again until kResendSeconds
 * have passed on the test's clock. Two tests restart the server on a database they have written
 * themselves.
 */
#include <latch>
#include <thread>

#include "protocol/Limits.h"
#include "server/store/Database.h"
#include "tests/server/Served.h"

using namespace testing;

namespace {

using Ranking = Served;
using Friends = Served;
using Gifts = Served;
using AccountMerge = Served;

enum Scope { kWorld, kCountry, kFriends };
// The day in the tests' names is 20 hours, or 72000 seconds. It bounds both the wait before the
// next gift of the same kind and the time in which an answer can be had again.
constexpr double kResendSeconds = 20 * 3600;

/// Makes what an earlier version of the server left in the folder.
void leaveEarlierDatabase(const std::filesystem::path& folder, const char* sql) {
    std::filesystem::create_directories(folder);
    server::Database earlier(folder / "server.db", sql);
}

/// The sums of a look into a bank: `result`, `bank_total` and `bank_recent`.
std::vector<int> sumsOf(const Reply& report) {
    // The first is what is new since the last report, the second what this claimer has been told
    // in all, and the third its share of the last 20 hours.
    return {report.integer("result"), report.integer("bank_total"), report.integer("bank_recent")};
}

TEST_F(Ranking, ListsEachPlayersBestByModeLevelAndScope) {
    game->befriend("ann", "cat");
    playTourney("ann", kOrbs, 30, 9);
    playTourney("ann", kOrbs, 20, 9);
    playTourney("ann", kOrbs, 25, 11);
    playTourney("bob", kOrbs, 40, 11);
    playTourney("cat", kOrbs, 35, 10, "SE");
    playTourney("lower", kOrbs, 99, 8);
    playTourney("higher", kOrbs, 99, 12);
    playTourney("otherMode", kCredits, 99, 10);

    // Asked for 8 to 10, the list holds levels 9 to 11: bob at level 11 is in, lower at 8 and
    // higher at 12 are out. Ann finished three times and appears once, with her best score of 30.
    const Reply world = game->ranking("ann", kOrbs, kWorld, 8, 10);
    EXPECT_EQ(world.integer("count"), 3);
    EXPECT_THAT(world.texts("userName"), ElementsAre("Dear bob", "Dear cat", "Dear ann"));
    EXPECT_THAT(world.integers("score"), ElementsAre(40, 35, 30));
    EXPECT_THAT(world.integers("isCpu"), Each(17));
    // Cat played from SE and the others from the default FI. The list of friends includes the one
    // who asks.
    EXPECT_THAT(game->ranking("ann", kOrbs, kCountry, 8, 10).texts("userId"), ElementsAre("bob", "ann"));
    EXPECT_THAT(game->ranking("ann", kOrbs, kFriends, 8, 10).texts("userId"), ElementsAre("cat", "ann"));
    // Somebody who has never entered a location has no identifier yet.
    EXPECT_EQ(game->ranking("", kOrbs, kWorld, 8, 10).body, world.body);
}

TEST_F(Friends, AreMutualFromTheDayBothHaveRegistered) {
    game->registerAs("ann");
    // Bob is not registered yet, so his invitation waits until he is. Neither the second one nor
    // ann's invitation to herself adds a friend: the count is 1 in the end.
    for (const char* invited : {"bob", "bob", "ann"})
        game->ask(fmt::format("inviteFriend?userId=ann&friendId={}", invited));
    EXPECT_EQ(game->ask("findFriend?userId=ann").flag(), 0);
    EXPECT_EQ(game->ask("getFriendInfo?userId=ann").flag(), 0);

    EXPECT_EQ(game->registerAs("bob").integer("friend"), 1);
    EXPECT_EQ(game->ask("findFriend?userId=ann").flag(), 1);
    const Reply list = game->ask("getFriendInfo?userId=bob");
    EXPECT_EQ(list.flag(), 1);
    EXPECT_EQ(list.integer("count"), 1);
    EXPECT_EQ(list.text("id1"), "ann");
    EXPECT_EQ(list.text("name1"), "Dear ann");
}

TEST_F(Friends, FillEachOthersBanksWithCoinsThatAreReportedOnce) {
    game->befriend("ann", "bob");
    playTourney("ann", kOrbs, 1);
    playTourney("ann", kOrbs, 1);
    EXPECT_EQ(game->ask("checkBank?userId=ann").integer("result"), 0);
    EXPECT_EQ(game->ask("checkBank?userId=bob").integer("result"), 200);
    EXPECT_EQ(game->ask("checkBank?userId=bob").integer("result"), 0);
}

TEST_F(Friends, ReportTheBanksCoinsAgainForADaySoThatALostAnswerIsMadeGood) {
    game->befriend("ann", "bob");
    playTourney("ann", kOrbs, 1);
    playTourney("ann", kOrbs, 1);
    const auto check = [&] { return sumsOf(game->checkBank("bob")); };
    // The game never hears this first answer; the next one still says what it held.
    EXPECT_THAT(check(), ElementsAre(200, 200, 200));
    EXPECT_THAT(check(), ElementsAre(0, 200, 200));
    pass(kResendSeconds / 2);
    playTourney("ann", kOrbs, 1);
    EXPECT_THAT(check(), ElementsAre(100, 300, 300));
    // The first report is now 20 hours and one tourney of 210 seconds old, so just the second
    // one's 100 is recent. Ten hours later that one is exactly 20 hours old and drops out too,
    // while the total stays at 300.
    pass(kResendSeconds / 2);
    EXPECT_THAT(check(), ElementsAre(0, 300, 100));
    pass(kResendSeconds / 2);
    EXPECT_THAT(check(), ElementsAre(0, 300, 0));
}

TEST_F(Friends, ReportEachBanksCoinsToTheOneGameThatFirstChecksAfterThem) {
    game->befriend("ann", "bob");
    playTourney("ann", kOrbs, 1);
    const auto check = [&](const std::string& claimer) { return sumsOf(game->checkBank("bob", claimer)); };
    // Game A never hears its answer; game B, on the same account, is told nothing of what went to A.
    EXPECT_THAT(check("A"), ElementsAre(100, 100, 100));
    EXPECT_THAT(check("B"), ElementsAre(0, 0, 0));
    EXPECT_THAT(check(""), ElementsAre(0, 0, 0));
    // Whoever asks first empties the bank, but totals are kept for each claimer: B hears of this
    // second 100, and A still has its own first 100.
    playTourney("ann", kOrbs, 1);
    EXPECT_THAT(check("B"), ElementsAre(100, 100, 100));
    EXPECT_THAT(check("A"), ElementsAre(0, 100, 100));
    // Age takes a report out of bank_recent but not out of bank_total: A comes to 200 in all with
    // 100 recent, and B stays at 100 with none.
    pass(kResendSeconds);
    playTourney("ann", kOrbs, 1);
    EXPECT_THAT(check("A"), ElementsAre(100, 200, 100));
    EXPECT_THAT(check("B"), ElementsAre(0, 100, 0));
}

TEST_F(Gifts, GoToFriendsOnceADayForEachKind) {
    game->befriend("ann", "bob");
    game->registerAs("stranger");
    EXPECT_EQ(game->sendGift("stranger", "bob", 1).flag(), 0);
    for (int type = 1; type <= 4; ++type) EXPECT_EQ(game->sendGift("ann", "bob", type, 135'000 * type).flag(), 1);

    const Reply waiting = game->gifts("bob");
    EXPECT_EQ(waiting.flag(), 4);
    EXPECT_THAT(waiting.integers("gift"), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(waiting.integers("gift_amount"), ElementsAre(135'000, 270'000, 405'000, 540'000));
    EXPECT_THAT(waiting.texts("sender"), Each("ann"));
    EXPECT_THAT(waiting.texts("name"), Each("Dear ann"));
    EXPECT_EQ(game->gifts("ann").flag(), 0);

    // Claiming does not lift the limit, and a claim that is repeated later takes no newer gift.
    EXPECT_EQ(game->claim(waiting.integer("id4")).flag(), 1);
    // One second short of 20 hours ann may not send this kind again, and at the full 20 hours she
    // may. Bob's gift to her passes in between, since each direction has its own limit.
    pass(kResendSeconds - 1);
    EXPECT_EQ(game->sendGift("ann", "bob", 4).flag(), 0);
    EXPECT_EQ(game->sendGift("bob", "ann", 4).flag(), 1);
    pass(1);
    EXPECT_EQ(game->sendGift("ann", "bob", 4).flag(), 1);
    EXPECT_EQ(game->claim(waiting.integer("id4")).flag(), 0);
    // The three gifts never claimed are still waiting after 20 hours, and the new one makes four.
    EXPECT_EQ(game->ask("getGiftCount?userId=bob").flag(), 4);
}

TEST_F(Gifts, AreClaimedOnceWhenTwentyClaimsRace) {
    constexpr int kClaims = 20;
    game->befriend("ann", "bob");
    for (int type = 1; type <= 4; ++type) game->sendGift("ann", "bob", type, 1000 * type);

    for (const int gift : game->gifts("bob").integers("id")) {
        // The vector has its full size before a thread starts, so each thread writes to an element
        // that does not move. Answers and latch are declared before the threads and therefore
        // outlive them.
        std::vector<std::optional<Reply>> answers(kClaims);
        std::latch connected(kClaims);
        std::vector<std::jthread> claimants;
        for (std::optional<Reply>& answer : answers) {
            claimants.emplace_back([&, gift] {
                Client client(gameServer->url());
                // This request opens the connection before the latch, so that the claims set out
                // together and not one by one as the clients connect.
                client.gifts("bob");
                connected.arrive_and_wait();
                answer = client.claim(gift);
            });
        }
        // Destroying a jthread joins it, so all answers are written before they are read below.
        claimants.clear();
        // Each hears what the gift is, and only one that it is the first claim.
        int firsts = 0;
        for (const std::optional<Reply>& answer : answers) {
            ASSERT_TRUE(answer);
            EXPECT_EQ(answer->flag(), 1);
            EXPECT_EQ(answer->integer("gift_amount"), 1000 * answer->integer("gift"));
            firsts += answer->integer("repeated") == 0 ? 1 : 0;
        }
        EXPECT_EQ(firsts, 1);
    }
    EXPECT_EQ(game->gifts("bob").flag(), 0);
}

TEST_F(Gifts, AnswerAClaimWhoseAnswerWasLostAlikeForADay) {
    game->befriend("ann", "bob");
    game->sendGift("ann", "bob", 2, 5000);
    const int gift = game->gifts("bob").integer("id1");

    // This claimant gives up before the answer comes.
    httplib::Client impatient(gameServer->url());
    impatient.set_read_timeout(std::chrono::microseconds(1));
    impatient.Get(fmt::format("/quellin/getGift?id={}", gift));
    // Nothing tells this test when the server has carried out the abandoned claim, so it asks up
    // to 200 times, 10 milliseconds apart, until the gift has left the list.
    for (int poll = 0; poll < 200 && game->gifts("bob").flag() != 0; ++poll)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(game->gifts("bob").flag(), 0);

    const Reply again = game->claim(gift);
    EXPECT_EQ(again.flag(), 1);
    EXPECT_EQ(again.integer("gift"), 2);
    EXPECT_EQ(again.integer("gift_amount"), 5000);
    EXPECT_EQ(again.integer("repeated"), 1);
    // A repeated claim does not renew the time: the answer still comes one second before the 20
    // hours are over, and a second later it is gone. An id that was never given out gets the same
    // flag 0.
    pass(kResendSeconds - 1);
    EXPECT_EQ(game->claim(gift).integer("gift_amount"), 5000);
    pass(1);
    EXPECT_EQ(game->claim(gift).flag(), 0);
    EXPECT_EQ(game->claim(gift + 1).flag(), 0);
}

TEST_F(Gifts, AreAnsweredAgainOnlyToTheGameThatClaimedThem) {
    game->befriend("ann", "bob");
    game->sendGift("ann", "bob", 2, 5000);
    game->sendGift("ann", "bob", 3, 6000);
    const std::vector<int> ids = game->gifts("bob").integers("id");
    ASSERT_EQ(ids.size(), 2u);

    // The rows run in this order against one server and build on each other: the claimer that
    // comes first for a gift is the one that may hear the answer again.
    const struct {
        int gift;
        const char* claimer;
        int flag;
        int repeated;
    } claims[] = {
        {ids[0], "A", 1, 0},
        // A never heard the answer.
        {ids[0], "A", 1, 1},
        // Another game on the account, and one that does not say which it is.
        {ids[0], "B", 0, 0},
        {ids[0], "", 0, 0},
        {ids[0], "A", 1, 1},
        // A game that does not say which it is claims as it always did, as one claimer among the others.
        {ids[1], "", 1, 0},
        {ids[1], "", 1, 1},
        {ids[1], "A", 0, 0},
    };
    for (const auto& [gift, claimer, flag, repeated] : claims) {
        const Reply answer = game->claim(gift, claimer);
        EXPECT_EQ(answer.flag(), flag) << gift << " by " << claimer;
        if (flag) {
            EXPECT_EQ(answer.integer("repeated"), repeated) << gift << " by " << claimer;
        }
    }
    pass(kResendSeconds);
    EXPECT_EQ(game->claim(ids[0], "A").flag(), 0);
}

TEST_F(Friends, KeepBanksAndGiftsOfAnEarlierDatabaseAndBanksStopAtTheirLimit) {
    // The fixture has already started a server on the usual folder, so the earlier database needs
    // one of its own, named before serve opens it.
    options.dataDir = folder.path() / "earlier";
    leaveEarlierDatabase(options.dataDir, R"(
        CREATE TABLE people (
            id TEXT PRIMARY KEY, name TEXT NOT NULL, kind INTEGER NOT NULL, country TEXT NOT NULL DEFAULT '',
            level INTEGER NOT NULL DEFAULT 1, credit INTEGER NOT NULL DEFAULT 0, xp INTEGER NOT NULL DEFAULT 0,
            bank INTEGER NOT NULL DEFAULT 0);
        CREATE TABLE friends (person TEXT NOT NULL, friend TEXT NOT NULL, PRIMARY KEY (person, friend));
        CREATE TABLE gifts (
            id INTEGER PRIMARY KEY AUTOINCREMENT, sender TEXT NOT NULL, receiver TEXT NOT NULL,
            type INTEGER NOT NULL, amount INTEGER NOT NULL, sent_at INTEGER NOT NULL,
            claimed INTEGER NOT NULL DEFAULT 0);
        INSERT INTO people (id, name, kind, bank) VALUES ('ann', 'Ann', 17, 0), ('bob', 'Bob', 17, 999950);
        INSERT INTO friends VALUES ('ann', 'bob'), ('bob', 'ann');
        INSERT INTO gifts (sender, receiver, type, amount, sent_at, claimed) VALUES
            ('ann', 'bob', 2, 700, 1800000000, 1), ('ann', 'bob', 3, 800, 1800000000, 0);
    )");
    serve();
    // Gift 1 was claimed in a table that kept no time of claiming, so it is not answered again.
    // Gift 2 was still waiting and can be claimed as usual.
    EXPECT_EQ(game->claim(1).flag(), 0);
    EXPECT_EQ(game->claim(2).integer("gift_amount"), 800);
    playTourney("ann", kOrbs, 1);
    playTourney("ann", kOrbs, 1);
    const Reply report = game->ask("checkBank?userId=bob");
    // 999950 coins and two times 100 would make 1000150, so the bank stops at the limit. The total
    // includes the coins that lay there before the new columns existed.
    EXPECT_EQ(report.integer("result"), protocol::kLargestBank);
    EXPECT_EQ(report.integer("bank_total"), protocol::kLargestBank);
}

TEST_F(Friends, KeepWhatWasClaimedBeforeGamesToldThemselvesApart) {
    options.dataDir = folder.path() / "earlier";
    leaveEarlierDatabase(options.dataDir, R"(
        CREATE TABLE people (
            id TEXT PRIMARY KEY, name TEXT NOT NULL, kind INTEGER NOT NULL, country TEXT NOT NULL DEFAULT '',
            level INTEGER NOT NULL DEFAULT 1, credit INTEGER NOT NULL DEFAULT 0, xp INTEGER NOT NULL DEFAULT 0,
            bank INTEGER NOT NULL DEFAULT 0, bank_total INTEGER NOT NULL DEFAULT 0);
        CREATE TABLE bank_reports (person TEXT NOT NULL, at INTEGER NOT NULL, coins INTEGER NOT NULL);
        CREATE TABLE gifts (
            id INTEGER PRIMARY KEY AUTOINCREMENT, sender TEXT NOT NULL, receiver TEXT NOT NULL,
            type INTEGER NOT NULL, amount INTEGER NOT NULL, sent_at INTEGER NOT NULL,
            claimed INTEGER NOT NULL DEFAULT 0, claimed_at INTEGER NOT NULL DEFAULT 0);
        INSERT INTO people (id, name, kind, bank, bank_total) VALUES ('ann', 'Ann', 17, 0, 0),
            ('bob', 'Bob', 17, 100, 500);
        INSERT INTO bank_reports VALUES ('bob', 1799990000, 300);
        INSERT INTO gifts (sender, receiver, type, amount, sent_at, claimed, claimed_at) VALUES
            ('ann', 'bob', 2, 700, 1799990000, 1, 1799990000);
    )");
    // The claim and the report date from 10000 seconds before the clock's start at 1800000000,
    // well within the 20 hours.
    serve();
    // Those claims were made by games that did not tell themselves apart, and they get their answers again.
    EXPECT_EQ(game->claim(1, "A").flag(), 0);
    EXPECT_EQ(game->claim(1).integer("repeated"), 1);
    const auto check = [&](const std::string& claimer) { return sumsOf(game->checkBank("bob", claimer)); };
    // The bank's 100 coins are new, and with the 300 reported earlier they make 400 recent ones.
    // The stored total of 500 already counts the waiting coins and does not grow.
    EXPECT_THAT(check(""), ElementsAre(100, 500, 400));
    EXPECT_THAT(check("A"), ElementsAre(0, 0, 0));
}

TEST_F(AccountMerge, JoinsTheFriendsGiftsScoresAndCoinsOfBoth) {
    game->befriend("guest", "bob");
    game->befriend("guest", "ann");
    game->befriend("ann", "bob");
    game->befriend("ann", "cat");
    game->sendGift("bob", "guest", 2);
    game->sendGift("cat", "ann", 3);
    game->sendGift("guest", "bob", 1);
    playTourney("guest", kOrbs, 30);
    playTourney("guest", kMaxWin, 5);
    playTourney("ann", kOrbs, 20);
    playTourney("ann", kMaxWin, 8);

    EXPECT_EQ(game->ask("updatePlayerWithFacebook?userId=guest&newId=ann&userName=Ann_O%27Lee").flag(), 1);

    // Bob was a friend of both and appears once. The friendship between guest and ann disappears,
    // since it would make ann her own friend.
    EXPECT_THAT(game->ask("getFriendInfo?userId=ann").texts("id"), ElementsAre("bob", "cat"));
    EXPECT_THAT(game->ask("getFriendInfo?userId=bob").texts("name"), ElementsAre("Ann O'Lee"));
    EXPECT_THAT(game->gifts("ann").integers("gift"), ElementsAre(2, 3));
    EXPECT_THAT(game->gifts("bob").texts("sender"), ElementsAre("ann"));
    // The gift that guest sent now counts as ann's, so the limit for this kind still holds.
    EXPECT_EQ(game->sendGift("ann", "bob", 1).flag(), 0);
    // In each mode the better of the two scores remains: 30 over 20 here, and 8 over 5 next.
    EXPECT_THAT(game->ranking("ann", kOrbs).integers("score"), ElementsAre(30));
    EXPECT_THAT(game->ranking("ann", kMaxWin).integers("score"), ElementsAre(8));
    EXPECT_THAT(game->ranking("ann", kOrbs).integers("isCpu"), ElementsAre(0));
    // Guest's two tourneys brought ann 200 coins and ann's two brought guest 200. The merge adds
    // the banks up and leaves nothing under the old id.
    EXPECT_EQ(game->ask("checkBank?userId=ann").integer("result"), 400);
    EXPECT_EQ(game->ask("checkBank?userId=guest").integer("result"), 0);
}

TEST_F(AccountMerge, LeavesWhatWasReportedToTheOldAccountBehind) {
    game->befriend("guest", "cat");
    game->befriend("ann", "cat");
    playTourney("cat", kOrbs, 1);
    EXPECT_EQ(game->checkBank("guest", "A").integer("result"), 100);
    playTourney("cat", kOrbs, 1);
    game->ask("updatePlayerWithFacebook?userId=guest&newId=ann&userName=Ann");
    // The game starts a new record for the new account, so a report it had for the old one must not be told again.
    const Reply report = game->checkBank("ann", "A");
    // Ann's own bank held 200 from cat's two tourneys, and guest's held 100 not yet reported. The
    // 100 already told to A under the old id is in none of the three sums.
    EXPECT_EQ(report.integer("result"), 300);
    EXPECT_EQ(report.integer("bank_total"), 300);
    EXPECT_EQ(report.integer("bank_recent"), 300);
    EXPECT_EQ(game->checkBank("guest", "A").body, R"({"result":0,"bank_total":0,"bank_recent":0})");
}

TEST_F(AccountMerge, KeepsTheSeatAndMayBeRepeated) {
    const int room = game->enter("guest", kOrbs);
    begin(room);
    game->upload("guest", room, 12);
    game->ask(fmt::format("addChat?userId=guest&roomId={}&content=hello", room));

    const std::string merge =
        fmt::format("updateWithFacebook?userId=guest&newId=ann&userName=Ann&roomId={}&order=1", room);
    EXPECT_EQ(game->ask(merge).flag(), 1);
    // By now guest has become ann, and the same request still answers 1, so a game that missed the
    // first answer can send it again.
    EXPECT_EQ(game->ask(merge).flag(), 1);

    const Reply poll = game->gameTimer(room);
    // The seat, the ownership and the chat line written before the merge all carry the new id, and
    // the 12 points uploaded as guest are ranked for ann in the end.
    EXPECT_EQ(poll.text("id1"), "ann");
    EXPECT_EQ(poll.text("ownerId"), "ann");
    EXPECT_EQ(poll.integer("isCpu1"), 0);
    EXPECT_EQ(game->ask(fmt::format("getChat?roomId={}", room)).text("userId1"), "ann");
    pass(kTimes.play + kTimes.countdown);
    EXPECT_EQ(game->continueGame("ann", room).flag(), 2);
    EXPECT_THAT(game->ranking("ann", kOrbs).integers("score"), ElementsAre(12));
}

TEST_F(AccountMerge, RegistersAPlayerWhoLogsInBeforeEverPlaying) {
    game->registerAs("bob");
    // An empty userId means there is no old account to join. Ann is registered all the same, which
    // lets her invite bob and appear in his list by name.
    game->ask("updatePlayerWithFacebook?userId=&newId=ann&userName=Ann");
    game->ask("inviteFriend?userId=ann&friendId=bob");
    EXPECT_THAT(game->ask("getFriendInfo?userId=bob").texts("name"), ElementsAre("Ann"));
}

}  // namespace
