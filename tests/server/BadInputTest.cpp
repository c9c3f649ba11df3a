/*
 * Sends the game server malformed, misplaced and oversized requests and checks that each is turned
 * down without a trace. The fixture first sets up a room with something in it, so that a wrongly
 * accepted request would have something to change. Tests take everything() as a snapshot, send
 * their requests through expectRefused() or get(), and compare a second snapshot with the first.
 * The good requests run in between, to show that it was the bad part that was refused.
 */
#include <fmt/format.h>

#include <set>

#include "tests/server/Served.h"

namespace {

/// Ann and Bob, who are friends, share a running tourney; a gift, a chat line and bank coins wait.
class BadInput : public Served {
protected:
    // The order matters: Bob's finished tourney and his gift come first, then both enter the
    // running room, and the chat line needs him seated there. Cat is only registered, neither a
    // friend nor in the room, which makes her the outsider of the later requests.
    BadInput() {
        game->befriend("ann", "bob");
        game->registerAs("cat");
        playTourney("bob", kOrbs, 9);
        game->sendGift("bob", "ann", 1);
        room = game->enter("ann", kOrbs);
        game->enter("bob", kOrbs);
        begin(room);
        game->ask(fmt::format("addChat?userId=bob&roomId={}&content=hello", room));
    }

    /// All that can be seen without changing it.
    std::string everything() {
        // The number after this room's is asked for too, so a room that a refused request opened
        // there would show up.
        std::string seen = game->gameTimer(room).body + game->ask(fmt::format("getChat?roomId={}", room)).body +
                           game->gameTimer(room + 1).body;
        for (const std::string id : {"ann", "bob", "cat"}) {
            seen += game->ask("getFriendInfo?userId=" + id).body + game->gifts(id).body +
                    game->ranking(id, kOrbs, 1).body + game->continueGame(id, room).body;
        }
        return seen;
    }

    // A refusal is a body with a single zero, under a key that depends on the request: getRank
    // answers {"count":0}, checkBank {"result":0}, the others {"flag":0}. The body is compared as
    // a whole, so nothing may come with it. The message is cut to 200 characters because some
    // values are 2000 long.
    void expectRefused(const std::string& request) {
        const char* key = request.starts_with("getRank")     ? "count"
                          : request.starts_with("checkBank") ? "result"
                                                             : "flag";
        EXPECT_EQ(game->ask(request).body, fmt::format(R"({{"{}":0}})", key)) << request.substr(0, 200);
    }

    int room = 0;
};

// Picks the bad values by the kind of the good one: a number if it starts with a digit, free text
// if the key is in the set, otherwise an identifier. goodValue must not be empty, since its first
// character is read. The values are already percent-encoded and go into the request as they are.
std::vector<std::string> badValues(const std::string& key, const std::string& goodValue) {
    const std::string overLong(2000, '7');
    // 2147483648 is one more than a signed 32-bit integer holds. "1%20OR%201" decodes to "1 OR 1",
    // and "%001" to a zero byte followed by a 1.
    if (std::isdigit(goodValue.front())) return {overLong, "", "x", "1x", "1.5", "2147483648", "1%20OR%201", "%001"};
    if (std::set<std::string>{"name", "userName", "country", "content"}.contains(key)) {
        // Broken UTF-8, then control characters: delete, a C1 control and the line separator.
        std::vector<std::string> values{overLong, "%FF",      "a%C3",  "%C0%80",   "%ED%A0%80",
                                        "a%00b",  "%1B%5B2J", "a%7Fb", "a%C2%85b", "a%E2%80%A8b"};
        // A message may go over lines; a name may not.
        if (key == "name" || key == "userName") values.insert(values.end(), {"Top%0ABottom", "a%0D", "a%09b"});
        return values;
    }
    // Quotes, a path upwards, a zero byte, a byte that is not UTF-8 and a space: none of them may
    // be part of an identifier.
    return {overLong, "ann%27--", "%22ann%22", "..%2Fann", "ann%00", "ann%FF", "a%20b"};
}

TEST_F(BadInput, InAnyValueOfAnyRequestIsRefusedAndChangesNothing) {
    // In an order in which each of them succeeds.
    const std::vector<std::string> goodRequests{
        "waitPlayers?userId=ann&roomId={}&world=0",
        "gameTimer?roomId={}",
        "updatePlayers?userId=ann&roomId={}&level=11&credit=5&xp=5&levelUp=1&score=5&levelupScore=5&bigwinScore=5"
        "&maxwinScore=5&creditScore=5",
        "continueGame?roomId={}&userId=ann",
        "getChat?roomId={}",
        "addChat?userId=ann&roomId={}&content=hi",
        "getRank?userId=ann&range=1&global=0&start_level=8&end_level=10",
        "findFriend?userId=ann",
        "getFriendInfo?userId=ann",
        "inviteFriend?userId=ann&friendId=cat",
        "checkGift?userId=ann",
        "getGiftCount?userId=ann",
        "sendGift?sender=ann&receiver=bob&type=2&amount=500",
        "getGift?id=1",
        "checkBank?userId=ann",
        "createUser?name=New&username=ann&level=3&credit=5&xp=5&fb_status=1&score=0&country=SE",
        "updateWithFacebook?userId=ann&newId=ann2&userName=Ann&roomId={}&order=1",
        "updatePlayerWithFacebook?userId=ann2&newId=ann&userName=Ann",
        "logOut?userId=ann&roomId={}",
        "findRoom?id=bob&level=10&gameMode=0",
    };
    // A pattern without a placeholder simply ignores the room.
    for (const std::string& pattern : goodRequests) {
        const std::string good = fmt::format(fmt::runtime(pattern), room);
        // Taken anew for each pattern, because the good request at the end of every round may
        // change the state.
        const std::string before = everything();
        // Walks the parameters: at stands on the "?" or "&" before a key, equals on its "=", and
        // end on the next "&" or at the end of the text. For "gameTimer?roomId=5" they are 9, 16
        // and 18.
        for (size_t at = good.find('?'); at != std::string::npos; at = good.find('&', at + 1)) {
            const size_t equals = good.find('=', at);
            const size_t end = std::min(good.find('&', equals), good.size());
            const std::string key = good.substr(at + 1, equals - at - 1);
            // Leaves the parameter out altogether. "sendGift?sender=ann&receiver=bob" becomes
            // "sendGift?receiver=bob" for the first one and "sendGift?sender=ann&" for the last.
            expectRefused(good.substr(0, at + 1) + good.substr(std::min(end + 1, good.size())));
            for (const std::string& value : badValues(key, good.substr(equals + 1, end - equals - 1))) {
                expectRefused(good.substr(0, equals + 1) + value + good.substr(end));
            }
        }
        EXPECT_EQ(everything(), before) << good;
        // The untouched request must now succeed, or the refusals above would prove nothing. The
        // dot in the pattern stands for the opening brace.
        EXPECT_THAT(game->ask(good).body, testing::ContainsRegex("^.\"(flag|count|result)\":[1-9]")) << good;
    }
}

TEST_F(BadInput, ThatIsWellFormedButOutOfPlaceIsRefusedAndChangesNothing) {
    const std::string before = everything();
    for (const char* pattern : {
             // No such room, player or gift.
             "gameTimer?roomId=999",
             "getChat?roomId=-1",
             "waitPlayers?userId=ann&roomId=999&world=0",
             "continueGame?roomId=999&userId=ann",
             "logOut?userId=ann&roomId=999",
             "findRoom?id=nobody&level=10&gameMode=1",
             "inviteFriend?userId=nobody&friendId=ann",
             "getGift?id=999",
             // Not in this room.
             "waitPlayers?userId=cat&roomId={0}&world=0",
             "continueGame?roomId={0}&userId=cat",
             "logOut?userId=cat&roomId={0}",
             "addChat?userId=cat&roomId={0}&content=hi",
             "updateWithFacebook?userId=cat&newId=cat2&userName=Cat&roomId={0}&order=1",
             "updatePlayers?userId=cat&roomId={0}&level=1&credit=1&xp=1&levelUp=1&score=1&levelupScore=1&bigwinScore=1"
             "&maxwinScore=1&creditScore=1",
             // A tourney's computer players are the server's alone.
             "updatePlayers?userId={1}&roomId={0}&level=1&credit=1&xp=1&levelUp=0&score=1&big_win_count=0",
             "createUser?name=X&username={1}&level=3&credit=5&xp=5&fb_status=0&score=0&country=",
             // Out of range.
             "findRoom?id=ann&level=10&gameMode=5",
             "addChat?userId=ann&roomId={0}&content=",
             "getRank?userId=ann&range=1&global=3&start_level=8&end_level=10",
             "sendGift?sender=ann&receiver=bob&type=0&amount=500",
             "sendGift?sender=ann&receiver=bob&type=5&amount=500",
             "sendGift?sender=ann&receiver=bob&type=2&amount=0",
             "sendGift?sender=ann&receiver=bob&type=2&amount=-500",
             "sendGift?sender=ann&receiver=bob&type=2&amount=540001",
             "sendGift?sender=ann&receiver=ann&type=2&amount=500",
             // Twice.
             "logOut?userId=ann&userId=bob&roomId={0}",
             "getGift?id=1&claimer=a&claimer=b",
             // A claimer may be left out, but what is given must be an identifier.
             "getGift?id=1&claimer=a%27--",
             "checkBank?userId=ann&claimer=..%2Fa",
         }) {
        // {0} becomes the room and {1} the id in its fifth seat, which belongs to a computer
        // player. Patterns with neither stay as they are.
        expectRefused(fmt::format(fmt::runtime(pattern), room, game->gameTimer(room).text("id5")));
    }
    EXPECT_EQ(everything(), before);
}

TEST_F(BadInput, ThatLooksLikeSqlInANameIsJustAName) {
    // Gives the existing Bob a new name full of quotes and SQL, and a single quote as country.
    // Ann's friend list must then show that name letter for letter, which also needs the people
    // table to be still there.
    game->ask(
        "createUser?name=%22x%27)%3B%20DROP%20TABLE%20people%3B--&username=bob&level=1&credit=1&xp=1&fb_status=0&score="
        "0"
        "&country=%27");
    EXPECT_EQ(game->ask("getFriendInfo?userId=ann").text("name1"), "\"x'); DROP TABLE people;--");
}

TEST_F(BadInput, ThatIsNoGameRequestGetsAnErrorStatus) {
    const std::string before = everything();
    EXPECT_EQ(game->get("/quellin/dropAll").status, 404);
    // A target of 100,000 digits is refused for its length with 414, before the value matters. An
    // unknown path gets 404 and a POST 405, unlike the zero bodies that game requests get.
    EXPECT_EQ(game->get("/quellin/getChat?roomId=" + std::string(100'000, '1')).status, 414);
    EXPECT_EQ(httplib::Client(gameServer->url()).Post("/quellin/getGift?id=1")->status, 405);
    EXPECT_EQ(everything(), before);
}

}  // namespace
