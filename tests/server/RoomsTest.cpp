/*
 * Plays tourneys, casual rooms and chats over HTTP against a server in the test's own process. In
 * a tourney, waitPlayers answers until the room is ready, gameTimer starts and follows the play,
 * and continueGame follows the countdown up to the final ranks. The server's clock stands still
 * until pass moves it, so the seconds add up exactly and the order of pass and request decides
 * what the server sees. Tourney, CasualRoom and Chat are one fixture under three names.
 */
#include <future>
#include <set>

#include "tests/server/Served.h"

using namespace testing;
using namespace std::chrono_literals;

namespace {

using Tourney = Served;
using CasualRoom = Served;
using Chat = Served;

// People have 17 in these rooms, or 0 after a Facebook login, so the range keeps the two kinds
// apart.
const auto isComputer = AllOf(Ge(1), Le(16));

// Written out, a rank has one digit per seat, the place of whoever sits there: 21345 puts the
// second seat first.
std::string rankOf(const Reply& reply) {
    return std::to_string(reply.integer("rank"));
}

TEST_F(Tourney, TakesTwoPlayersFromTheSearchToTheRanking) {
    Client other(gameServer->url());
    const int room = game->enter("ann", kCredits);
    // One second is left when bob joins, and his coming does not start the wait again: the room is
    // ready ten seconds after ann entered.
    pass(kTimes.fill - 1);
    ASSERT_EQ(other.enter("bob", kCredits, 12), room);
    EXPECT_EQ(game->waitPlayers("ann", room).flag(), 1);

    pass(1);
    const Reply ready = game->waitPlayers("ann", room);
    EXPECT_EQ(ready.flag(), 2);
    EXPECT_EQ(ready.integer("game_mode"), kCredits);
    EXPECT_EQ(ready.integer("playerCount"), 5);
    EXPECT_EQ(ready.text("ownerId"), "ann");
    EXPECT_THAT(ready.texts("name"), ElementsAre("Dear ann", "Dear bob", _, _, _));
    EXPECT_THAT(ready.integers("isCpu"), ElementsAre(17, 17, isComputer, isComputer, isComputer));
    EXPECT_THAT(ready.integers("level"), ElementsAre(10, 12, _, _, _));
    EXPECT_EQ(other.waitPlayers("bob", room).body, ready.body);

    // The loading screen says nothing, and costs no playing time.
    pass(20);
    // This first gameTimer starts the clock, so all 180 seconds remain although 20 have passed
    // since the room was ready.
    EXPECT_EQ(game->gameTimer(room).integer("time"), kTimes.play);
    pass(30);
    EXPECT_EQ(game->upload("ann", room, kTopScore + 1).flag(), 1);
    EXPECT_EQ(other.upload("bob", room, kTopScore).flag(), 1);
    const Reply running = other.gameTimer(room);
    EXPECT_EQ(running.flag(), 2);
    EXPECT_EQ(running.integer("time"), kTimes.play - 30);
    EXPECT_EQ(running.integer("score1"), kTopScore + 1);
    EXPECT_EQ(running.integer("credit1"), 1234);
    EXPECT_EQ(running.integer("xp1"), 56);

    // With the 30 seconds already played, these 150 make up the 180. Ann is one point ahead of bob
    // and both are beyond any computer player, so the rank starts with 1 and 2.
    pass(kTimes.play - 30);
    const Reply locked = game->gameTimer(room);
    EXPECT_EQ(locked.flag(), 3);
    EXPECT_THAT(rankOf(locked), StartsWith("12"));

    // Nothing moves after the lock, neither a person's late score nor the computer players.
    pass(5);
    EXPECT_EQ(other.upload("bob", room, kTopScore + 2).flag(), 0);
    const Reply counting = game->continueGame("ann", room);
    EXPECT_EQ(counting.flag(), 1);
    EXPECT_EQ(counting.integer("time"), kTimes.countdown - 5);
    EXPECT_EQ(counting.integers("score"), locked.integers("score"));

    pass(kTimes.countdown - 5);
    const Reply result = game->continueGame("ann", room);
    EXPECT_EQ(result.flag(), 2);
    EXPECT_EQ(rankOf(result), rankOf(locked));
    EXPECT_EQ(result.integers("score"), locked.integers("score"));
    EXPECT_EQ(result.texts("id"), ready.texts("id"));
    EXPECT_EQ(game->upload("ann", room, kTopScore + 3).flag(), 0);

    // Leaving after the end costs ann her access but changes nothing in the result: bob can fetch
    // it an hour later, and both are in the ranking.
    game->logOut("ann", room);
    EXPECT_EQ(game->continueGame("ann", room).flag(), 0);
    pass(3600);
    const Reply later = other.continueGame("bob", room);
    EXPECT_EQ(rankOf(later), rankOf(result));
    EXPECT_EQ(later.texts("id"), result.texts("id"));
    EXPECT_EQ(later.integers("score"), result.integers("score"));
    EXPECT_THAT(game->ranking("ann", kCredits).texts("userId"), ElementsAre("ann", "bob"));
}

TEST_F(Tourney, MatchesByModeAndLevelAndSeatsFive) {
    const int room = game->enter("p1", kOrbs, 20);
    EXPECT_NE(game->enter("otherMode", kMaxWin, 20), room);
    EXPECT_NE(game->enter("tooHigh", kOrbs, 24), room);
    EXPECT_NE(game->enter("tooLow", kOrbs, 16), room);
    // Three levels from p1's 20 still fit, four do not. p2 and p3 are six levels apart and share
    // the room all the same, so levels are not compared between each pair. p2 would also suit the
    // room of tooLow at 16, but is expected in the older one.
    for (const auto& [id, level] : {std::pair{"p2", 17}, {"p3", 23}, {"p4", 20}, {"p5", 20}}) {
        EXPECT_EQ(game->enter(id, kOrbs, level), room);
    }
    EXPECT_NE(game->enter("sixth", kOrbs, 20), room);
    // A full room is ready without the wait.
    EXPECT_THAT(game->waitPlayers("p5", room).texts("id"), ElementsAre("p1", "p2", "p3", "p4", "p5"));
}

TEST_F(Tourney, BreaksTiesByWhoScoredFirstAndThenBySeat) {
    int room = 0;
    for (const char* id : {"p1", "p2", "p3", "p4", "p5"}) room = game->enter(id, kOrbs);
    begin(room);
    for (const char* id : {"p4", "p2"}) {
        pass(1);
        game->upload(id, room, 7);
    }
    pass(1);
    // Sending the same score again must not make it younger. If it did, p2 would come first and
    // the rank would be 31425.
    game->upload("p4", room, 7);
    pass(kTimes.play);
    // By seat: p4 reached 7 a second before p2 and is first, then p1, p3 and p5 follow with 0 in
    // the order of their seats.
    EXPECT_EQ(game->gameTimer(room).integer("rank"), 32415);
}

TEST_F(Tourney, GivesALonePlayerAContestInEveryMode) {
    struct Case {
        Mode mode;
        /// Around what a person scores in one tourney at level 21.
        int least;
        int most;
    };
    constexpr int kRounds = 20;
    for (const auto& [mode, least, most] :
         {Case{kOrbs, 8, 16}, {kMaxWin, 5, 20}, {kBigWins, 1, 3}, {kCredits, 25'000, 70'000}}) {
        SCOPED_TRACE(mode);
        std::set<int> ranks;
        double total = 0;
        for (int round = 0; round < kRounds; ++round) {
            const int room = game->enter("ann", mode, 21);
            begin(room);
            EXPECT_THAT(game->gameTimer(room).integers("score"), Each(0));
            pass(kTimes.play + kTimes.countdown);
            const Reply result = game->continueGame("ann", room);
            EXPECT_THAT(rankOf(result), UnorderedElementsAre('1', '2', '3', '4', '5'));
            EXPECT_THAT(result.integers("level"), Each(AllOf(Ge(20), Le(22))));
            const std::vector<std::string> ids = result.texts("id");
            EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 5u);
            for (const int score : result.integers("score")) total += score;
            ranks.insert(result.integer("rank"));
        }
        // Ann uploads nothing and adds 0, so the sum belongs to 4 computer players in 20 rounds.
        // For kOrbs these 80 scores must add up to between 640 and 1280.
        EXPECT_THAT(total / (4 * kRounds), AllOf(Ge(least), Le(most)));
        EXPECT_GT(ranks.size(), 5u);
    }
}

TEST_F(Tourney, EndsAMinuteAfterTheFirstLevelUp) {
    const int room = game->enter("ann", kOrbs);
    begin(room);
    game->upload("ann", room, 1, true);
    pass(10);
    game->upload("ann", room, 2, true);
    // The 60 seconds include the countdown: play stops after 40, of which 10 are gone, so 30
    // remain. If the second level-up counted, 40 would remain.
    EXPECT_EQ(game->gameTimer(room).integer("time"), kTimes.afterLevelUp - kTimes.countdown - 10);
    pass(kTimes.afterLevelUp - 10);
    EXPECT_EQ(game->continueGame("ann", room).flag(), 2);
}

TEST_F(Tourney, KeepsALeaverInTheTableButOutOfTheRanking) {
    const int room = game->enter("ann", kOrbs);
    game->enter("bob", kOrbs);
    begin(room);
    game->upload("ann", room, kTopScore);
    // Entering another room takes ann out of this one. Her seat keeps her name, but the ownership
    // goes to bob and her top score is left out of the ranking.
    EXPECT_NE(game->enter("ann", kCasual), room);
    EXPECT_EQ(game->upload("ann", room, 1).flag(), 0);

    pass(kTimes.play + kTimes.countdown);
    const Reply result = game->continueGame("bob", room);
    EXPECT_THAT(result.texts("id"), ElementsAre("ann", "bob", _, _, _));
    EXPECT_EQ(result.text("ownerId"), "bob");
    EXPECT_THAT(game->ranking("bob", kOrbs).texts("userId"), ElementsAre("bob"));
}

TEST_F(Tourney, DropsWhoeverLeavesOrFallsSilentWhileItFills) {
    // Options take effect when serve starts a new server. The longer wait leaves time for silence
    // to matter: ann is heard again after 20 seconds and stays, while the silent player has said
    // nothing for 40 and is dropped.
    options.tourney.fill = 40;
    serve();
    const int room = game->enter("silent", kOrbs);
    game->enter("leaver", kOrbs);
    game->enter("ann", kOrbs);
    game->logOut("leaver", room);
    pass(20);
    game->waitPlayers("ann", room);
    pass(20);
    const Reply ready = game->waitPlayers("ann", room);
    EXPECT_EQ(ready.text("ownerId"), "ann");
    EXPECT_THAT(ready.integers("isCpu"), ElementsAre(17, isComputer, isComputer, isComputer, isComputer));
    EXPECT_EQ(game->waitPlayers("silent", room).flag(), 0);
}

TEST_F(Tourney, GoesOnWhenTheClockIsSetBack) {
    const int room = game->enter("ann", kOrbs);
    begin(room);
    // Measured from the old start, a clock set back by 86400 seconds would leave 86580 to play.
    // The full 180 are expected instead, and they run out as usual from the new time.
    pass(-86400);
    EXPECT_EQ(game->gameTimer(room).integer("time"), kTimes.play);
    pass(kTimes.play);
    EXPECT_EQ(game->gameTimer(room).flag(), 3);
}

TEST_F(Tourney, HoldsTheWaitingAnswerWithoutHoldingUpOthersOrTheStop) {
    options.waitHold = 1h;
    serve();
    const int room = game->enter("ann", kOrbs);
    // The url is copied here, while the server exists, because the request runs on another thread
    // with a Client of its own. Destroying the future waits for that thread, so a request that
    // survived the stop would hang the test.
    auto waiting =
        std::async(std::launch::async, [url = gameServer->url(), room] { Client(url).waitPlayers("ann", room); });
    EXPECT_EQ(waiting.wait_for(300ms), std::future_status::timeout);

    pass(kTimes.fill);
    EXPECT_EQ(game->waitPlayers("ann", room).flag(), 2);
    gameServer.reset();
    EXPECT_EQ(waiting.wait_for(10s), std::future_status::ready);
}

TEST_F(CasualRoom, IsReadyAtOnceAndShowsWhatTheOwnerPlaysForItsSeatMates) {
    game->registerAs("ann");
    const Reply found = game->ask("findRoom?id=ann&level=10&gameMode=0");
    const int room = found.integer("roomId");
    EXPECT_EQ(found.flag(), 2);
    EXPECT_EQ(found.text("ownerId"), "ann");
    EXPECT_THAT(found.integers("isCpu"), ElementsAre(17, isComputer, isComputer, isComputer, isComputer));

    // Reports a result for the seat with this id. The computer player in the third seat takes it,
    // with the 140 xp cut to 100; for ann's own seat it is refused, and her credit stays 900.
    const auto playSeatMate = [&](const std::string& id) {
        return game->ask(fmt::format(
            "updatePlayers?userId={}&roomId={}&level=11&credit=77&xp=140&levelUp=0&score=-5&big_win_count=0", id,
            room));
    };
    EXPECT_EQ(playSeatMate(found.text("id3")).flag(), 1);
    EXPECT_EQ(playSeatMate("ann").flag(), 0);

    // The poll alone keeps a lone player seated, for longer than any tourney lasts.
    for (int minute = 0; minute < 30; ++minute) {
        pass(60);
        game->gameTimer(room);
    }
    const Reply poll = game->gameTimer(room);
    EXPECT_EQ(poll.flag(), 1);
    EXPECT_FALSE(poll.has("time"));
    EXPECT_EQ(poll.texts("id"), found.texts("id"));
    EXPECT_THAT(poll.integers("credit"), ElementsAre(900, _, 77, _, _));
    EXPECT_EQ(poll.integer("xp3"), 100);
}

TEST_F(CasualRoom, PassesOnSeatsAndOwnership) {
    const int room = game->enter("ann", kCasual);
    // Bob's level 90 is far from ann's 10 and he sits down beside her: a casual room does not
    // match levels.
    game->enter("bob", kCasual, 90);
    game->enter("cat", kCasual);

    game->logOut("ann", room);
    Reply poll = game->gameTimer(room);
    EXPECT_THAT(poll.texts("id"), ElementsAre(StartsWith("cpu-"), "bob", "cat", _, _));
    EXPECT_EQ(poll.text("ownerId"), "bob");

    // A silent owner loses the room at once, and the seat in time.
    pass(60);
    game->upload("cat", room, 0);
    poll = game->gameTimer(room);
    EXPECT_EQ(poll.text("ownerId"), "cat");
    EXPECT_EQ(poll.text("id2"), "bob");
    // Bob has now been silent for 10.5 minutes and a computer player replaces him, while cat, last
    // heard 9.5 minutes ago, stays. The gameTimer calls name no player, and with two people in the
    // room they have not kept bob seated.
    pass(9.5 * 60);
    EXPECT_THAT(game->gameTimer(room).integers("isCpu"),
                ElementsAre(isComputer, isComputer, 17, isComputer, isComputer));

    game->logOut("cat", room);
    EXPECT_EQ(game->gameTimer(room).flag(), 0);
}

TEST_F(Chat, KeepsTheLastFiftyLinesOfItsOwnRoomInOrder) {
    const int room = game->enter("ann", kCasual);
    game->enter("bob", kCasual);
    const int elsewhere = game->enter("cat", kOrbs);
    const auto say = [&](const char* id, const std::string& content) {
        return game->ask(fmt::format("addChat?userId={}&roomId={}&content={}", id, room, content));
    };

    // These characters have a meaning of their own in a query or in JSON, and must come back just
    // as they were typed.
    say("ann", "a%26b%3Dc%3F%2B%25_%22it%27s%22%5C%0A");
    const Reply two = say("bob", "%D0%9F%D1%80%D0%B8_%F0%9F%8D%80");
    EXPECT_THAT(two.texts("content"), ElementsAre("a&b=c?+%_\"it's\"\\\n", "При_🍀"));
    EXPECT_THAT(two.texts("userId"), ElementsAre("ann", "bob"));
    EXPECT_EQ(game->ask(fmt::format("getChat?roomId={}", room)).body, two.body);
    EXPECT_EQ(game->ask(fmt::format("getChat?roomId={}", elsewhere)).integer("count"), 0);

    for (int line = 3; line < 60; ++line) say("ann", "again");
    const Reply full = say("bob", "last");
    const std::vector<int> numbers = full.integers("chatId");
    EXPECT_EQ(full.integer("count"), 50);
    EXPECT_EQ(full.text("content50"), "last");
    EXPECT_GT(numbers.front(), two.integer("chatId2"));
    // Searches for two neighbours whose number does not grow; finding none means the numbers
    // strictly increase.
    EXPECT_EQ(std::ranges::adjacent_find(numbers, std::greater_equal()), numbers.end());
}

}  // namespace
