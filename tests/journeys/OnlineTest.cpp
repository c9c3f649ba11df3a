// One player's tourneys on the embedded server, and the online screens against a server that misbehaves.

#include <fmt/ranges.h>

#include <span>

#include "core/FacebookInterface.h"
#include "core/Globals.h"
#include "core/ProfilePictures.h"
#include "core/Settings.h"
#include "core/Tables.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "online/FriendLayer.h"
#include "online/GameOverCell.h"
#include "online/GiftReceiveCell.h"
#include "online/RowList.h"
#include "slot/RoomStanding.h"
#include "tests/support/HeapInUse.h"
#include "tests/support/HostileServer.h"
#include "tests/support/Ink.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/SlotJourney.h"
#include "world/WorldLayer.h"

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

namespace {

// The result screen offers kPlayOn while the tourney's result is still open and kCollect once it
// is final, so the tests tell the two states apart by which of the buttons is there.
constexpr const char* kCollect = "Fast level Up_Collect_01.png";
constexpr const char* kPlayOn = "Fast level Up_play_01.png";

/// `count` entries, each `pattern` with its number for every "{0}", as the members of an answer.
std::string numbered(int count, std::string_view pattern) {
    std::string members;
    // Each entry brings its own leading comma, so the text before it must already hold a member:
    // numbered(2, "\"id{0}\":{0}") gives ,"id1":1,"id2":2. A count of 0 gives an empty string. The
    // pattern arrives at run time, hence fmt::runtime, and any brace in it is read as a
    // placeholder.
    for (int number = 1; number <= count; ++number) members += "," + fmt::format(fmt::runtime(pattern), number);
    return members;
}

// The parameter is the tourney's mode as sitDown takes it, and also the index into the table of
// expected scores.
class LoneTourney : public SlotJourney, public testing::WithParamInterface<int> {};

// Plays two spins, sees the open result, goes back for a spin that must change nothing, then
// collects. The reward is checked through the credits, since ties leave more than one right
// answer.
TEST_P(LoneTourney, IsPlayedThroughBothResultScreensToItsReward) {
    const int mode = GetParam();
    sitDown({0, 0, 0, 0, kPlaySymbolOrb}, 0, mode);
    spinToEnd();
    spinToEnd();
    // Indexed by mode, so the 0 in front is a filler for mode 0, which is not run here. Both spins
    // show the same symbols: modes 1, 3 and 4 expect twice what one spin brings, while mode 2
    // expects a single spin's figure.
    const std::array<double, 5> scores{0, 2 * kRowCount, kPays[4], 2, 2 * kPays[4] * bet()};
    EXPECT_EQ(score, scores[mode]);

    waitForScene("GameOverView", 200);
    EXPECT_FALSE(hasButton(kCollect));
    const auto seatScores = [] {
        std::vector<int> all;
        for (int seat = 0; seat < pCount; ++seat) all.push_back(pInfo[seat].score);
        return all;
    };
    // Copies, taken while the result is still open. The scores, the rank and every text on the
    // screen are compared with them after the late spin.
    const std::vector<int> locked = seatScores();
    const int lockedRank = tourneyRank;
    const auto lockedTexts = drive::look().texts;
    press(kPlayOn);
    waitForScene("GameControllerView");
    // Too late to count.
    spinToEnd();
    // Read after the late spin, so that its bet and any win stay out of the difference that is
    // taken for the reward.
    const double before = credits();
    waitForScene("GameOverView");
    EXPECT_FALSE(hasButton(kPlayOn));
    EXPECT_EQ(seatScores(), locked);
    EXPECT_EQ(tourneyRank, lockedRank);
    for (const std::string& text : lockedTexts) EXPECT_TRUE(showsExactly(text)) << text;

    const int own = pInfo[findOwnSeat().value()].score;
    const auto isAhead = [own](const PLAYER_INFO& seat) { return seat.score > own; };
    const auto isLevel = [own](const PLAYER_INFO& seat) { return seat.score == own; };
    constexpr std::array kFactors{5.0, 3.0, 2.0, 1.5, 1.0};
    // The factors that the player's place may earn. With two seats ahead and two level, the own
    // one included, this is subspan(2, 2), which is 2.0 and 1.5, and either is accepted. The own
    // seat is level with itself, so there is at least one factor.
    const auto tiedFactors =
        std::span(kFactors).subspan(std::ranges::count_if(pInfo, isAhead), std::ranges::count_if(pInfo, isLevel));
    press(kCollect);
    waitForScene("WorldLayer");
    // The credits are compared after the restart, so a reward that was merely shown and not kept
    // would fail here.
    restart();
    EXPECT_THAT(std::vector(tiedFactors.begin(), tiedFactors.end()),
                Contains((credits() - before) / levelRewards[kLevelIndex - 1]));
}

// The upper end of testing::Range is left out, so this runs modes 1 to 4.
INSTANTIATE_TEST_SUITE_P(InEachMode, LoneTourney, testing::Range(1, 5));

class Online : public SlotJourney {
protected:
    /// The player is in the first seat, in last place until the result is final.
    void openResult() {
        // The player sits down before the scripted server takes over, so the script needs to
        // answer just what the running game and its result ask. Flag 3 from gameTimer brings up
        // the result, and flag 1 from continueGame keeps it open.
        sitDown(kLoss, 0, 4, {{"stageCount", 0}});
        server.emplace();
        server->answer("continueGame", R"({"flag":1,"time":15})");
        server->answer("gameTimer", R"({"flag":3,"rank":54321})");
        waitForScene("GameOverView");
    }

    // A complete final answer: flag 2, the ranking and the members of all five seats. Digit n of
    // `rank` is the place of seat n, so 21345 puts the player, in the first seat, second, and
    // 12345 puts them first.
    static std::string finalResult(int rank) {
        return fmt::format(
            R"({{"flag":2,"rank":{}{}}})", rank,
            numbered(
                5, R"("name{0}":"n","id{0}":"p{0}","xp{0}":1,"level{0}":1,"credit{0}":1,"isCpu{0}":17,"score{0}":1)"));
    }

    void openMapWithScriptedServer(int levelIndex) {
        openMap({{"stageCount", levelIndex}});
        server.emplace();
        // Pictures are then requested from the scripted server too, which lets tests answer, fail
        // and count requests such as "p/picture".
        settings.pictureURL = settings.serverURL;
    }

    /// The texts of the visible labels that `isName` picks, each checked to have capitals 12 px tall or more.
    static std::vector<std::string> namesRead(engine::Node& screen,
                                              const std::function<bool(const std::string&)>& isName) {
        std::vector<std::string> shown;
        screen.forEachVisible([&](engine::Node& node) {
            const auto* label = dynamic_cast<const engine::Label*>(&node);
            if (!label || !isName(label->text())) return;
            shown.push_back(label->text());
            const engine::Affine world = label->toWorld();
            // Takes a capital as 0.7 of the em. The length of the world's y axis is the vertical
            // scale, whatever the node's rotation: an em of 20 at scale 1 gives 14 and passes, one
            // of 16 gives 11.2 and fails.
            EXPECT_GE(0.7f * label->emSize() * std::hypot(world.yAxis.x, world.yAxis.y), 12) << label->text();
        });
        return shown;
    }

    /// Opens the friend zone's list of gifts and its list of friends, then the leaderboard as `ranking` fills it, and
    /// checks each with `expect`.
    void expectInEveryList(const std::function<void(engine::Node&)>& expect, const std::string& ranking) {
        // Needs the map to be open, as each friend zone is added to the current world. The
        // leaderboard comes last because it replaces the map, and it is left open: a caller that
        // goes on has to press its back button.
        for (const auto& [list, row] : {std::pair{kLoginMapReceiveGifts, "gifts"}, {kLoginMapSendGifts, "friends"}}) {
            SCOPED_TRACE(row);
            // Set before the layer is created, since it selects which of the two lists the friend
            // zone opens with.
            fbIndex = list;
            const auto zone = WorldLayer::getCurrentWorld()->addChild(FriendLayer::createLayer(), 1000);
            wait(2);
            expect(*zone);
            // Without this the next list would open on top of this one, and `expect` could find
            // the rows of both.
            zone->removeFromParent();
        }
        SCOPED_TRACE("leaderboard");
        server->answer("getRank", ranking);
        press("cup_01.png");
        waitForScene("LeaderboardLayer");
        wait(2);
        expect(*engine::director().runningScene());
    }

    /// Has the gifts and the friends of the friend zone come from people of these names, each written as JSON would
    /// write it, and gives a ranking of them for `expectInEveryList`.
    std::string answerWithNames(std::span<const std::string_view> names) {
        // All three texts start with a member, so that each entry can begin with a comma. This one
        // is not run through fmt::format and so has a single brace where the other two need a
        // doubled one.
        std::string gifts = R"({"flag":3)";
        std::string friends = fmt::format(R"({{"flag":1,"count":{})", names.size());
        std::string ranks = fmt::format(R"({{"count":{})", names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            gifts += fmt::format(R"(,"sender{0}":"p{0}","id{0}":{0},"gift{0}":2,"gift_amount{0}":5,"name{0}":"{1}")",
                                 i + 1, names[i]);
            friends += fmt::format(R"(,"id{0}":"p{0}","name{0}":"{1}")", i + 1, names[i]);
            // Scores fall from the number of names down to 1, so three names get 3, 2 and 1. The
            // ranking thus keeps the order of `names`, and the checks can go by position in each
            // list.
            ranks += fmt::format(R"(,"userId{0}":"p{0}","userName{0}":"{1}","isCpu{0}":0,"score{0}":{2})", i + 1,
                                 names[i], names.size() - i);
        }
        server->answer("checkGift", gifts + "}");
        server->answer("getFriendInfo", friends + "}");
        return ranks + "}";
    }

    /// No frame passes, so no answer can arrive.
    static void tapWithinTheFrame(std::string_view button) {
        // Throws if the button is not there, rather than tapping somewhere else.
        const engine::Vec2 at = findButton(button).value();
        engine::input().touchBegan(at);
        engine::input().touchEnded(at);
    }

    // Empty until a test emplaces it, which must come before any use through `->`. Tests do so at
    // the moment from which the scripted answers are to apply.
    std::optional<ScriptedServer> server;
};

TEST_F(Online, TheResultWaitsOutBadFinalAnswersAndPaysOnce) {
    openResult();
    // An arbitrary figure, easy to find again among the arguments of the logged event at the end.
    _cData->featureWinCountforTourney = 4242;
    // In turn: a place of 9 among five seats, a ranking of four digits for five seats, a final
    // flag without the players' members, and text that is not whole JSON. After each the player
    // must still be waiting, without a button to collect.
    for (const std::string& bad :
         {finalResult(91234), finalResult(1234), std::string(R"({"flag":2,"rank":21345})"), std::string("{")}) {
        server->answer("continueGame", bad);
        wait(1.1);
        EXPECT_FALSE(hasButton(kCollect)) << bad;
    }
    server->answer("continueGame", finalResult(21345));
    waitForButton(kCollect);
    // Before a final result this answer sends the player to the map unpaid. Once the result is
    // final it must no longer do so.
    server->answer("continueGame", R"({"flag":0})");
    wait(2);

    // Looked up while the button is still on the screen. It is tapped right after collecting, to
    // see that a second way out neither pays again nor holds up the first.
    const engine::Vec2 close = *findButton("timer_01.png");
    press(kCollect);
    game().tap(close);
    waitForScene("WorldLayer");
    // The first digit of 21345 makes the player second, and second place pays 3 times the level's
    // reward.
    EXPECT_EQ(credits(), kCredits + 3 * levelRewards[0]);
    const auto calls = game().takeLog().calls;
    const auto event = std::ranges::find(calls, "logTourneyCompletedEvent", &engine::HostCall::method);
    ASSERT_NE(event, calls.end());
    EXPECT_THAT(event->arguments, Contains(engine::HostArgument(4242)));
}

TEST_F(Online, AClosedRoomLeadsFromTheResultToTheMapUnpaid) {
    openResult();
    // Here no final result has come yet, so the closed room ends the wait and the credits stay at
    // what the player started with.
    server->answer("continueGame", R"({"flag":0})");
    waitForScene("WorldLayer");
    EXPECT_EQ(credits(), kCredits);
}

TEST_F(Online, TheResultShowsTheOwnCreditsWhereTheRoomsFigureStopsShort) {
    sitDown(kLoss, 0, 4, {{"stageCount", 0}});
    game().state({{"credits", 3e9}});
    server.emplace();
    server->answer("continueGame", R"({"flag":1,"time":15})");
    // 2147483647 is the most that a signed 32-bit number holds, so the room cannot carry the
    // player's 3e9. The row whose id is the player's own must show 3.0b from the local credits,
    // and the row of "p2" shows 2.1b from the answer.
    server->answer("gameTimer", fmt::format(R"({{"flag":3,"rank":12345,"id1":"{}","credit1":2147483647,)"
                                            R"("id2":"p2","credit2":2147483647}})",
                                            facebookId));
    waitForScene("GameOverView");
    EXPECT_TRUE(showsExactly("3.0b"));
    // Another player's figure is the room's.
    EXPECT_TRUE(showsExactly("2.1b"));
}

// The widest credits and levels beside the narrowest: each figure begins as far from what stands to its left, the
// credits from their coin and the level from its word.
TEST_F(Online, TheResultRowsSpaceTheirFiguresEvenly) {
    sitDown(kLoss, 0, 4, {{"stageCount", 0}});
    server.emplace();
    server->answer("continueGame", R"({"flag":1,"time":15})");
    server->answer("gameTimer", R"({"flag":3,"rank":12345,"credit1":999999999,"level1":150,"credit2":5,"level2":1,)"
                                R"("credit3":999999,"level3":200,"credit4":12345,"level4":88})");
    waitForScene("GameOverView");

    // The node's whole box in world coordinates, which lets parts with different scales and
    // anchors be compared.
    const auto box = [](const engine::Node& node) { return node.toWorld().bounds({{}, node.contentSize()}); };
    const auto onLineOf = [](const engine::Rect& one, const engine::Rect& other) {
        return std::abs(one.center().y - other.center().y) < 1;
    };
    std::vector<float> afterCoin;
    std::vector<float> afterWord;
    // Collects two gaps from each row: from the coin to the credits, and from the word LEVEL to
    // the level. A text belongs to the coin or the word if their centers differ by less than 1 in
    // height.
    engine::director().runningScene()->forEachVisible([&](engine::Node& node) {
        if (!dynamic_cast<GameOverCell*>(&node)) return;
        std::optional<engine::Rect> coin;
        std::optional<engine::Rect> word;
        std::vector<engine::Rect> texts;
        for (const engine::NodePtr& part : node.children()) {
            if (const auto* label = dynamic_cast<const engine::Label*>(part.get())) {
                if (label->text() == "LEVEL") {
                    word = box(*label);
                } else {
                    texts.push_back(box(*label));
                }
            } else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(part.get());
                       sprite && !coin && sprite->frame() == engine::frameCache().find("WinMostCredits_coin_01.png")) {
                // The first coin is the credits'; the last is the score's, in a tourney of credits.
                coin = box(*sprite);
            }
        }
        // A failed ASSERT inside the lambda leaves just the lambda, so the walk goes on to the
        // next row. The row that failed adds no gaps.
        ASSERT_TRUE(coin && word);
        for (const engine::Rect& text : texts) {
            if (onLineOf(text, *coin)) afterCoin.push_back(text.minX() - coin->maxX());
            if (onLineOf(text, *word)) afterWord.push_back(text.minX() - word->maxX());
        }
    });
    // One gap of each kind for each of the five seats. More would mean that another text stands on
    // the same line, fewer that a part was not found.
    ASSERT_EQ(afterCoin.size(), 5);
    ASSERT_EQ(afterWord.size(), 5);
    for (const auto& gaps : {afterCoin, afterWord}) {
        // The figures must clear what stands to their left and begin equally far from it: gaps of
        // 6.0 and 6.4 pass, 6.0 and 6.6 do not.
        EXPECT_GT(std::ranges::min(gaps), 2) << fmt::format("{}", fmt::join(gaps, " "));
        EXPECT_LT(std::ranges::max(gaps) - std::ranges::min(gaps), 0.5f) << fmt::format("{}", fmt::join(gaps, " "));
    }
}

// The score's well and the reward's, as the row's art draws them, in the row's units: up to the inner edge of their
// gold trim, which is 11% of the wells' height of 92 wide.
constexpr float kWellTrim = 0.11f * 92;
// The trim is 0.11 * 92 = 10.12, so this well runs from 540.12 to 939.88 across and from 44.12 to
// 115.88 upwards.
const engine::Rect kScoreWell{530 + kWellTrim, 34 + kWellTrim, 420 - 2 * kWellTrim, 92 - 2 * kWellTrim};
const engine::Rect kRewardWell{1270 + kWellTrim, 34 + kWellTrim, 440 - 2 * kWellTrim, 92 - 2 * kWellTrim};

// The parameter is the size of the window, because the fit is measured on what is drawn.
class ResultFigures : public Online, public testing::WithParamInterface<engine::Size> {};

// Scores that fit keep their size, and millions up to the largest that the room can carry shrink to stay within the
// well, as the rewards of the highest level do within theirs.
TEST_P(ResultFigures, StayWithinTheirWells) {
    options.settings.size = GetParam();
    // The highest level, for the largest rewards that their well has to hold.
    sitDown(kLoss, 0, 4, {{"stageCount", kLevelCount}});
    server.emplace();
    server->answer("continueGame", R"({"flag":1,"time":15})");
    server->answer("gameTimer", R"({"flag":3,"rank":12345,"score1":999,"score2":999999,"score3":1000000,)"
                                R"("score4":2147483647})");
    waitForScene("GameOverView");

    std::vector<std::string> scores;
    int rewards = 0;
    engine::director().runningScene()->forEachVisible([&](engine::Node& row) {
        if (!dynamic_cast<GameOverCell*>(&row)) return;
        for (const engine::NodePtr& part : row.children()) {
            auto* label = dynamic_cast<engine::Label*>(part.get());
            if (!label) continue;
            // A label's position is in its parent's units, the same as the wells', so no
            // conversion is needed to tell scores from rewards. Labels in neither well, such as
            // names, are passed over.
            const bool isScore = kScoreWell.contains(label->position());
            if (!isScore && !kRewardWell.contains(label->position())) continue;
            // The ink is measured as drawn, so the well is taken through the row's transform
            // before the two are compared.
            const engine::Rect well = row.toWorld().bounds(isScore ? kScoreWell : kRewardWell);
            const engine::Rect drawn = Ink(game(), {label}).box();
            EXPECT_TRUE(drawn.minX() >= well.minX() && drawn.maxX() <= well.maxX() && drawn.minY() >= well.minY() &&
                        drawn.maxY() <= well.maxY())
                << label->text() << " takes " << drawn.minX() << ".." << drawn.maxX() << " by " << drawn.minY() << ".."
                << drawn.maxY() << " of the well's " << well.minX() << ".." << well.maxX() << " by " << well.minY()
                << ".." << well.maxY();
            if (isScore) {
                scores.push_back(label->text());
            } else {
                ++rewards;
            }
            // These two must keep the font's own size, read from a fresh label. The longer figures
            // may be smaller, as long as they stay inside.
            if (label->text() == "999" || label->text() == "999 999") {
                EXPECT_EQ(label->emSize(), engine::Label::bitmap("fonts/Gold_1.fnt", "")->emSize()) << label->text();
            }
        }
    });
    // The answer sets four of the five scores, so the list may hold others besides these. The next
    // check makes sure that each score had a reward beside it.
    EXPECT_THAT(scores, testing::IsSupersetOf({"999", "999 999", "1 000 000", "2 147 483 647"}));
    EXPECT_EQ(rewards, std::ssize(scores));
}

// Names the cases 1024x768 and 1920x1080. GoogleTest allows just letters, digits and underscores
// there, so the size cannot be written with other signs.
INSTANTIATE_TEST_SUITE_P(Online, ResultFigures, testing::Values(engine::Size(1024, 768), engine::Size(1920, 1080)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.width, size.param.height); });

TEST_F(Online, ALevelUpUnderTheResultStillOpensItsLocation) {
    // Levels count from 1 and their indices from 0. If a location had 10 levels, this would be
    // index 8, level 9, and one level up would reach level 10.
    constexpr int kLevelIndexBefore = kLevelsPerLocation - 2;
    // The XP starts at the figure that levelXP holds for this level, so the single spin below is
    // enough to bring the level up. The location list is then cut to the first one, so that the
    // second can be seen to open.
    sitDown(kLoss, 0, 4, {{"stageCount", kLevelIndexBefore}, {"XP", levelXP[kLevelIndexBefore]}});
    _cData->locationsUnlocked = {true};
    server.emplace();
    spin();
    server->answer("gameTimer", R"({"flag":3,"rank":54321})");
    server->answer("continueGame", finalResult(12345));
    waitForButton(kCollect);
    // Read with the final result on the screen and before it is collected, so the difference holds
    // the payment for first place and anything paid for the level.
    const double before = credits();
    press(kCollect);
    waitForScene("WorldLayer");

    restart();
    EXPECT_EQ(playerLevel(), kLevelsPerLocation);
    EXPECT_TRUE(_cData->locationsUnlocked[1]);
    // In a tourney the place pays, and the level does not.
    EXPECT_EQ(credits(), before + 5 * levelRewards[kLevelIndexBefore]);
}

// Mode 0 is play without a tourney, where the level itself pays. The player never presses the
// level-up button, so the reward must arrive without it.
TEST_F(Online, ALevelUpIsPaidWhenTheServerFailsUnderIt) {
    sitDown(kLoss, 0, 0, {{"XP", levelXP[kLevelIndex]}});
    spin();
    waitForButton("LevelUp_button_01.png");
    const double before = credits();
    // An answer that is not JSON, given while the level-up is showing, sends the player back to
    // the map.
    server.emplace().answer("gameTimer", "<html>");
    waitForScene("WorldLayer");
    restart();
    EXPECT_EQ(credits(), before + levelRewards[kLevelIndex]);
}

// The first press turns the tick on and shares, which here ends in the message about the mail
// program. The second turns it off, so there must be no further message and just one logged event.
TEST_F(Online, TheResultIsSharedOnlyWhenItsTickComesOn) {
    openResult();
    press("Fast level Up_Share_01.png");
    closeMessage("No mail program could be\nopened for a letter.");
    press("Fast level Up_Share_01.png");
    wait(1);
    EXPECT_FALSE(shows("E-MAIL"));
    EXPECT_EQ(std::ranges::count(game().takeLog().calls, "logFriendsShareEvent", &engine::HostCall::method), 1);
}

TEST_F(Online, OfTheClosedChatOnlyTheHandleTakesTaps) {
    sitDown(kLoss);
    const auto takesSendTaps = [] {
        return std::ranges::count(engine::input().liveItems(), "send_chat_1.png", &engine::MenuItem::name) > 0;
    };
    // Each value is the state before that pass's press, and each press flips it: closed, open,
    // closed again. The wait lets the chat finish moving before the next look.
    for (const bool isOpen : {false, true, false}) {
        EXPECT_EQ(takesSendTaps(), isOpen);
        press("chat_btn.png");
        wait(1);
    }
}

TEST_F(Online, AMessageTypedWithControlsAndBrokenBytesIsTakenWithBlanksForThem) {
    sitDown(kLoss);
    press("chat_btn.png");
    press("str_bg.png");
    // Holds a delete character, a line separator, a next-line control and a byte that is not valid
    // UTF-8. The message comes up as two texts, parted where the line separator stood, with U+FFFD
    // for the broken byte. A \x escape takes in every hex digit that follows, so the letter after
    // \x7f must not be one.
    game().type("one\x7ftwo\u2028three\u0085four\xff");
    press("send_chat_1.png");
    waitUntil([] { return showsExactly("one two"); }, 3);
    EXPECT_TRUE(showsExactly("three four\ufffd"));
}

TEST_F(Online, TheChatKeepsFiftyMessagesAndShowsNoneTwice) {
    sitDown(kLoss);
    server.emplace();
    const auto chatOf = [](int count) {
        // The count claims far more messages than the answer holds, so it must not be relied on
        // for how many to read. The underscore in "say_1" is shown as a blank, which is why the
        // texts are looked for as "say 1".
        return fmt::format(R"({{"flag":1,"count":2000000000{}}})",
                           numbered(count, R"("chatId{0}":{0},"userId{0}":"x","content{0}":"say_{0}")"));
    };
    const auto shownMessages = [] {
        return std::ranges::count_if(drive::look().texts,
                                     [](const std::string& text) { return text.starts_with("say "); });
    };
    server->answer("getChat", chatOf(60));
    press("chat_btn.png");
    wait(3);
    EXPECT_EQ(shownMessages(), 50);
    // Repeats the 60 messages already received and adds one. Of 61 the latest 50 are 12 to 61, so
    // both ends are checked, and a repeated message would push "say 12" out.
    server->answer("getChat", chatOf(61));
    wait(2);
    EXPECT_EQ(shownMessages(), 50);
    EXPECT_TRUE(showsExactly("say 61") && showsExactly("say 12"));

    // A closed chat must stop asking. The wait lets a request that was under way be counted first.
    press("chat_btn.png");
    wait(1);
    const int polls = server->count("getChat");
    wait(3);
    EXPECT_EQ(server->count("getChat"), polls);
}

TEST_F(Online, TheLeaderboardAsksForItsStakeScrollsAndFetchesOnlySafeIds) {
    openMapWithScriptedServer(8);
    // The count of 12 is more than the entries given. Entry 10 has an id that would lead out of
    // the pictures' path, and entry 11 has a number for an id and nothing else. Entries 1 to 9 are
    // ordinary.
    server->answer("getRank",
                   R"({"count":12,"userId10":"../../evil","userName10":"Evil","isCpu10":0,"score10":1,"userId11":7)" +
                       numbered(9, R"("userId{0}":"p{0}","userName{0}":"Player {0}","isCpu{0}":0,"score{0}":5)") + "}");
    press("cup_01.png");
    waitForScene("LeaderboardLayer");
    const std::vector<std::string> requests = game().takeLog().requests;
    // The request counts levels from 0, the label on the screen from 1: 8 to 10 is shown as
    // "LEVELS 9 - 11".
    EXPECT_THAT(requests, Contains(EndsWith("&range=1&global=0&start_level=8&end_level=10")));
    EXPECT_THAT(requests, Contains(EndsWith("/p9/picture")));
    // The check is case-sensitive and aims at the id. The row itself is still listed under its
    // name "Evil", below the visible part until the list is dragged.
    EXPECT_THAT(requests, Not(Contains(HasSubstr("evil"))));
    EXPECT_TRUE(showsExactly("LEVELS 9 - 11"));

    EXPECT_FALSE(showsExactly("Evil"));
    game().drag({900, 100}, {900, 800}, 0.3);
    wait(1);
    EXPECT_TRUE(showsExactly("Evil"));

    // The first stake has no tab to its left, so either arrow leads to the one on its right.
    press("Leaderboards_buttont_02d.png");
    press("Leaderboards_buttont_02.png");
    EXPECT_THAT(game().takeLog().requests, Contains(EndsWith("&range=3&global=2&start_level=11&end_level=13")));
    press("Leaderboards_back_01.png");
    waitForScene("WorldLayer");
}

// No answer to getRank is set. Both taps come without a frame between them, and the limit of 1
// keeps the way back from depending on the answer.
TEST_F(Online, TheLeaderboardCanBeLeftWhileItsRankingIsAwaited) {
    openMapWithScriptedServer(8);
    press("cup_01.png");
    waitForScene("LeaderboardLayer");
    tapWithinTheFrame("Leaderboards_buttont_02.png");
    EXPECT_FALSE(hasButton("Leaderboards_buttont_02c.png"));
    tapWithinTheFrame("Leaderboards_back_01.png");
    waitForScene("WorldLayer", 1);
}

// In the smallest window a long name keeps its capitals 12 px tall and loses its end, and a short one stays whole:
// in both lists of the friend zone, and on the leaderboard.
TEST_F(Online, ALongNameIsShortenedRatherThanShrunkPastReading) {
    constexpr std::string_view kLongName = "Maximilian Alexander Wolfgang-Longname";
    options.settings.size = {1024, 768};
    openMapWithScriptedServer(8);
    // Finds the two names in the order of the answers: the long one cut short, then "Ann"
    // untouched.
    const auto expectNamesRead = [&](engine::Node& screen) {
        const std::vector<std::string> shown =
            namesRead(screen, [](const std::string& text) { return text.starts_with("Max") || text == "Ann"; });
        ASSERT_THAT(shown, testing::SizeIs(2));
        EXPECT_EQ(shown[1], "Ann");
        EXPECT_THAT(shown[0], EndsWith("\u2026"));
        // Counted in bytes, of which the ellipsis takes three. "Maximilian…" has 10 + 3 = 13 and
        // passes, while one letter less would fail.
        EXPECT_GT(shown[0].size(), 12);
        // Takes the ellipsis off and checks that the rest is the unaltered beginning of the name.
        EXPECT_TRUE(kLongName.starts_with(std::string_view(shown[0]).substr(0, shown[0].size() - 3))) << shown[0];
    };

    // The gifts and the friends use the same member names, so both answers share this piece. The
    // ranking calls them userName1 and userName2 and is written out separately.
    const std::string names = fmt::format(R"("name1":"{}","name2":"Ann")", kLongName);
    server->answer("checkGift", R"({"flag":3,"sender1":"p","id1":1,"gift1":2,"gift_amount1":5,)"
                                R"("sender2":"q","id2":2,"gift2":2,"gift_amount2":5,)" +
                                    names + "}");
    server->answer("getFriendInfo", R"({"flag":1,"count":2,"id1":"p","id2":"q",)" + names + "}");
    expectInEveryList(expectNamesRead,
                      fmt::format(R"({{"count":2,"userId1":"p","userName1":"{}","isCpu1":0,"score1":5,)"
                                  R"("userId2":"q","userName2":"Ann","isCpu2":0,"score2":4}})",
                                  kLongName));
}

TEST_F(Online, NamesInOtherScriptsShowAsReceivedAndLargeEnoughToRead) {
    // Cyrillic with Chinese, Arabic, and a Chinese name that is shortened where its row is too narrow for it.
    constexpr std::array<std::string_view, 3> kNames{"Анна Ли 张小红", "علي حسن", "张小红张小红张小红张小红张小红"};
    options.settings.size = {1024, 768};
    openMapWithScriptedServer(8);
    const auto expectNamesRead = [&](engine::Node& screen) {
        // Picks texts that begin with a byte outside ASCII, as all three names do. The cast is
        // needed because char may be signed, and then no byte would reach 0x80.
        const std::vector<std::string> shown = namesRead(screen, [](const std::string& text) {
            return !text.empty() && static_cast<unsigned char>(text.front()) >= 0x80;
        });
        ASSERT_THAT(shown, testing::SizeIs(kNames.size()));
        EXPECT_EQ(shown[0], kNames[0]);
        EXPECT_EQ(shown[1], kNames[1]);
        // What is left without the three bytes of an ellipsis. It counts only if the name was
        // shortened; a name shown whole passes by the first comparison.
        const std::string_view head = std::string_view(shown[2]).substr(0, shown[2].size() - 3);
        EXPECT_TRUE(shown[2] == kNames[2] || (shown[2].ends_with("\u2026") && kNames[2].starts_with(head))) << shown[2];
    };

    expectInEveryList(expectNamesRead, answerWithNames(kNames));
}

// From a server that let them through, or from its older data.
TEST_F(Online, AControlCharacterInANameShowsAsABlankInEveryList) {
    // As the answers write them, and as the rows show them.
    constexpr std::array<std::string_view, 2> kSent{R"(Top\nBottom)", R"(Top\r\u2028\u0085Bottom)"};
    // The names are raw strings, so their backslashes reach the JSON as escapes, and the controls
    // first exist once the answer is parsed.
    openMapWithScriptedServer(8);
    const auto expectNamesRead = [&](engine::Node& screen) {
        const std::vector<std::string> shown =
            namesRead(screen, [](const std::string& text) { return text.starts_with("Top"); });
        // One blank for each control, without merging: the three in the second name leave three
        // blanks.
        EXPECT_THAT(shown, testing::ElementsAre("Top Bottom", "Top   Bottom"));
    };

    expectInEveryList(expectNamesRead, answerWithNames(kSent));
}

TEST_F(Online, AClaimCountsThoughTheFriendZoneHasGoneAndARefusedOneGivesNothing) {
    openMapWithScriptedServer(0);
    server->answer("checkGift",
                   R"({"flag":3)" +
                       numbered(2, R"("sender{0}":"p","id{0}":{0},"name{0}":"P","gift{0}":2,"gift_amount{0}":500)") +
                       "}");
    fbIndex = kLoginMapReceiveGifts;
    const auto zone = WorldLayer::getCurrentWorld()->addChild(FriendLayer::createLayer(), 1000);
    // No answer to getGift has been set at this point, so this claim must leave the credits as
    // they were. The green button closes what comes up.
    press("button_claim_01.png");
    press("multiwindow_btn_green");
    EXPECT_EQ(credits(), kCredits);

    server->answer("getGift", R"({"flag":1})");
    wait(1);
    waitForButton("button_claim_01.png");
    // The claim is sent and the friend zone removed within one frame, so the answer arrives when
    // the layer that asked is gone. The 500 of the one gift must be credited all the same.
    tapWithinTheFrame("button_claim_01.png");
    zone->removeFromParent();
    wait(0.1);
    EXPECT_EQ(credits(), kCredits + 500);
}

// Three gifts from the one sender "p", so three rows want the same picture at the same time. The
// tests compare how many rows show it with how many times the server was asked for it.
class GiftsOfOneSender : public Online {
protected:
    void SetUp() override {
        openMapWithScriptedServer(0);
        server->answer("checkGift", R"({"flag":3)" +
                                        numbered(3, R"("sender{0}":"p","id{0}":{0},"name{0}":"P","gift{0}":2,)"
                                                    R"("gift_amount{0}":500)") +
                                        "}");
        server->answer("p/picture", blackPng(64, 64));
        fbIndex = kLoginMapReceiveGifts;
    }

    static std::shared_ptr<FriendLayer> openGifts() {
        return WorldLayer::getCurrentWorld()->addChild(FriendLayer::createLayer(), 1000);
    }

    // The pointers do not own the rows, so the list is gathered anew for each check and not kept
    // across frames.
    static std::vector<GiftReceiveCell*> rows() {
        std::vector<GiftReceiveCell*> found;
        engine::director().runningScene()->forEachVisible([&](engine::Node& node) {
            if (auto* row = dynamic_cast<GiftReceiveCell*>(&node)) found.push_back(row);
        });
        return found;
    }

    /// How many rows show the sender's picture.
    static int showingThePicture() {
        int showing = 0;
        for (GiftReceiveCell* row : rows()) {
            row->forEachVisible([&](engine::Node& node) {
                // A sprite may have no frame yet, so that is checked before its texture. The
                // picture is recognized by the texture's name, the path under which the sender's
                // picture is kept.
                const auto* picture = dynamic_cast<engine::Sprite*>(&node);
                showing +=
                    picture && picture->frame() && picture->frame()->texture->name() == ProfilePictures::path("p");
            });
        }
        return showing;
    }
};

TEST_F(GiftsOfOneSender, ShareOneDownloadOfThePicture) {
    openGifts();
    waitUntil([] { return showingThePicture() == 3; });
    EXPECT_EQ(server->count("p/picture"), 1);
}

TEST_F(GiftsOfOneSender, ShareItStillWhenTheRowThatAskedFirstHasGone) {
    // Looks after each tick until the three rows are there, then acts once. A wait from outside
    // could let the picture arrive before the first row is removed.
    game().afterTick = [this] {
        if (rows().size() < 3) return;
        game().afterTick = nullptr;
        // The test means something only if the download is still under way at this moment.
        ASSERT_EQ(showingThePicture(), 0) << "the picture came with the rows";
        // A row hangs two steps below its list, so the list is the parent of its parent. If that
        // nesting changes, the check below fails.
        auto* list = dynamic_cast<RowList*>(rows().front()->parent()->parent());
        ASSERT_TRUE(list);
        list->remove(*rows().front());
    };
    openGifts();
    // The two rows that are left must get the picture from the request already made.
    waitUntil([] { return showingThePicture() == 2; });
    EXPECT_EQ(server->count("p/picture"), 1);
}

TEST_F(GiftsOfOneSender, AskAgainOnceTheDownloadHasFailed) {
    // The loss is used up by the first request. The second gets the picture that SetUp has set.
    server->lose("p/picture", ScriptedServer::Loss::BadGateway);
    const auto zone = openGifts();
    waitUntil([] { return rows().size() == 3; });
    wait(2);
    // While the list stays open, a failed download is not tried again and the rows go without the
    // picture. Opening the list anew is what asks a second time.
    EXPECT_EQ(server->count("p/picture"), 1);
    EXPECT_EQ(showingThePicture(), 0);
    zone->removeFromParent();

    openGifts();
    waitUntil([] { return showingThePicture() == 3; });
    EXPECT_EQ(server->count("p/picture"), 2);
}

}  // namespace

// Compares two measurements of the same screens with 1000 rows, one for each script, so what the
// rows themselves take does not count against the Arabic names.
TEST_F(Online, AThousandFriendsNamedInArabicTakeLittleMoreMemoryThanInLatin) {
    openMapWithScriptedServer(8);
    // Three words each, none of which another friend has.
    constexpr std::u32string_view kLetters = U"ابتثجحخدذرزسشصضطظعغفقكلمنهوي";
    constexpr std::size_t kLettersInAWord = 4;
    const auto arabicWord = [&](int number) {
        // Writes the number in base 28, lowest digit first, and fills up to four letters with the
        // first one. 30 is 2 + 1 * 28, so it takes the letters at 2, 1, 0 and 0. Four letters tell
        // 614656 numbers apart, far more than the 3002 needed.
        std::u32string word;
        for (int rest = number; word.size() < kLettersInAWord; rest /= static_cast<int>(kLetters.size()))
            word += kLetters[static_cast<std::size_t>(rest) % kLetters.size()];
        return engine::encodeUtf8(word);
    };
    constexpr int kFriends = 1000;
    // The most that the heap grows while one of the three lists is open, with each in turn.
    const auto heapWithTheListsOpen = [&](const std::function<std::string(int)>& nameOf) {
        std::vector<std::string> names;
        for (int i = 1; i <= kFriends; ++i) names.push_back(nameOf(i));
        // Views into `names`, which must therefore stay unchanged until the answers have been
        // written.
        const std::vector<std::string_view> shown(names.begin(), names.end());
        const std::string ranks = answerWithNames(shown);
        // Read once the answers are built, so their own text is not counted as growth. Starting
        // `most` from the same figure keeps the difference from going below zero.
        const std::size_t before = heapInUse();
        std::size_t most = before;
        expectInEveryList([&](engine::Node&) { most = std::max(most, heapInUse()); }, ranks);
        // The ranking leaves the leaderboard open. Back on the map, the second measurement starts
        // from the same place as the first.
        press("Leaderboards_back_01.png");
        waitForScene("WorldLayer");
        wait(1);
        // Bytes to whole megabytes, rounded down.
        return (most - before) >> 20;
    };
    const std::size_t latin = heapWithTheListsOpen([](int i) { return fmt::format("Ann Lee Player{}", i); });
    // Friend i gets the numbers 3i to 3i + 2, so friend 1 has 3, 4 and 5 and friend 2 has 6, 7 and
    // 8, and no word comes twice.
    const std::size_t arabic = heapWithTheListsOpen([&](int i) {
        return fmt::format("{} {} {}", arabicWord(3 * i), arabicWord(3 * i + 1), arabicWord(3 * i + 2));
    });
    fmt::print("a list open: {} MB more with Latin names, {} MB with Arabic ones\n", latin, arabic);
    EXPECT_LT(arabic, latin + 30);
}
