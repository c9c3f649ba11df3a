/*
 * Follows the entry to a location from the press on the map to a machine, or back to the map
 * through a warning. Where the answers matter, a test opens the map first, then sets up a
 * RoadServer whose defaults let the player in, and replaces the answer under test. The outcome is
 * read from the request log, from shared state such as pInfo and pCount, and from the store and
 * the writable folder. That shared state outlives a single attempt, so tests set it just before
 * the press that should change it.
 */
#include <fmt/core.h>

#include <set>

#include "core/Globals.h"
#include "core/Settings.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "tests/support/MapJourney.h"
#include "tests/support/ScriptedServer.h"
#include "world/SplashScene.h"

using engine::store;
using testing::Contains;
using testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

constexpr const char* kNetworkWarning = "Network Connection Error!";
// Used both as the key of a scripted answer and as the part of an address to look for in the log.
constexpr const char* kListRequest = "1/classes/velmor_locations";

/// Lets the player through to an empty room, and takes the place of every other host too.
struct RoadServer : ScriptedServer {
    // The base is constructed first, so serverURL already leads to the scripted server when it is
    // copied to the other hosts. Flag 1 accepts the registration, and flag 2 reports a room that
    // is ready without waiting.
    RoadServer() {
        settings.dataServiceURL = settings.pictureURL = settings.archiveURL = settings.serverURL;
        answer("createUser", R"({"flag":1})");
        answer("findRoom", R"({"flag":2})");
    }
};

class LocationEntry : public MapJourney {
protected:
    // Waiting for the map after the button shows that the warning can be left, not only that it
    // appears.
    void leaveByWarning(const char* text = kNetworkWarning) {
        waitUntil([text] { return shows(text); });
        hammer("PopUp_01_button_01.png");
        waitForScene("WorldLayer");
    }

    static fs::path writable(std::string_view name) { return fs::path(engine::files().writablePath()) / name; }
};

TEST_F(LocationEntry, CasualPlayTakesOneFullBarAndKeepsTheGuestsIdentity) {
    openMap();
    press("casual_01.png");
    // Taken from the game's clock once the press is done, so the 20 to 22 seconds allowed below
    // cover the bar up to the change of scene.
    const std::int64_t pressed = engine::clock().seconds();
    waitForScene("GameControllerView");
    EXPECT_NEAR(engine::clock().seconds() - pressed, 21, 1);
    EXPECT_EQ(gameMode, TourneyMode::Casual);
    EXPECT_EQ(pCount, kSeatCount);
    EXPECT_THAT(game().takeLog().requests, Contains(HasSubstr(kListRequest)).Times(1));
    EXPECT_TRUE(fs::exists(store().getString("config_file")));

    // Copied, because facebookId is shared and the restart sets it anew.
    const std::string guest = facebookId;
    restart();
    press("casual_01.png");
    wait(1);
    // The closing ampersand makes the whole identity match; without it, a longer one with the same
    // beginning would pass.
    EXPECT_THAT(game().takeLog().requests, Contains(HasSubstr("&username=" + guest + "&")));
}

TEST_F(LocationEntry, TwoInstallsAreTwoGuests) {
    std::set<std::string> guests;
    for (const char* install : {"first", "second"}) {
        // Set before openMap, so each start finds an empty folder of its own. A repeated identity
        // would leave the set with one element.
        options.settings.dataDir = folder.path() / install;
        openMap();
        press("casual_01.png");
        guests.insert(facebookId);
        quit();
    }
    EXPECT_THAT(guests, testing::SizeIs(2));
}

// Each value shows one conversion. Stage 1 is sent as level 2, a trillion credits stop at
// 2147483647, the largest 32-bit integer, and 250,000,000 XP stop at 100,000,000. A blank becomes
// an underscore in the name but %20 in the country.
TEST_F(LocationEntry, TheRegistrationEncodesItsValuesAndSurvivesHugeOnes) {
    openMap({{"stageCount", 1}, {"credits", 1e12}});
    _cData->XP = 250'000'000;
    facebookId = "a&b=c";
    facebookName = "Lucky Star #1";
    store().setString("country_code", "D E");
    RoadServer server;
    press("casual_01.png");
    wait(1);
    EXPECT_THAT(
        game().takeLog().requests,
        testing::IsSupersetOf({server.urlOf("createUser?name=Lucky_Star_%231&username=a%26b%3Dc&level=2"
                                            "&credit=2147483647&xp=100000000&fb_status=0&score=0&country=D%20E"),
                               server.urlOf("findRoom?id=a%26b%3Dc&level=2&gameMode=0")}));
}

TEST_F(LocationEntry, ANameStoredOnTwoLinesJoinsOnOne) {
    game();
    // Written between game() and openMap(), so the player is already known when the map opens.
    store().setString("facebookId", "1234567890");
    store().setString("facebookName", "Ann\nLee");
    openMap();
    press("casual_01.png");
    // Also stops at a warning, so a refused name fails at the next line instead of running out the
    // wait.
    waitUntil([] { return shows(kNetworkWarning) || drive::runningSceneName() == "GameControllerView"; });
    ASSERT_FALSE(shows(kNetworkWarning));
    waitForScene("GameControllerView");
    // The own seat is found by its identity, since its position among the seats is not fixed here.
    const auto own = std::ranges::find(pInfo, std::string("1234567890"), &PLAYER_INFO::id);
    ASSERT_NE(own, pInfo.end());
    EXPECT_EQ(own->name, "Ann Lee");
    EXPECT_EQ(facebookName, "Ann Lee");
}

TEST_F(LocationEntry, ARoomThatIsReadyAtOnceSetsTheRuleAndStartsFromNoScore) {
    openMap();
    // Any value but zero would do; it makes the reset visible.
    score = levelupScore = bigwinScore = maxwinScore = creditScore = 9;
    RoadServer server;
    // Seats count from 1 in the answer and from 0 in pInfo, so score2 lands in pInfo[1]. An isCpu
    // of 0 marks a guest, whose picture is fetched, while isCpu3 of 4 selects bot4.png.
    server.answer("findRoom", R"({"flag":2,"roomId":8,"game_mode":4,"playerCount":3,
        "id1":"ann","isCpu1":0,"isCpu2":17,"score2":7,"isCpu3":4})");
    server.answer("ann/picture", "GIF89a");
    press("casual_01.png");
    wait(1);
    EXPECT_TRUE(shows("CREDIT TOURNEY"));
    EXPECT_THAT((std::array{score, levelupScore, bigwinScore, maxwinScore, creditScore}), testing::Each(0));
    EXPECT_EQ(pInfo[0].isCpu, PLAYER_INFO::kGuest);
    EXPECT_EQ(pInfo[1].score, 7);
    EXPECT_EQ(pInfo[2].photo, "bot4.png");
}

TEST_F(LocationEntry, EveryBadAnswerEndsInOneWarningAndAWorkingMap) {
    // Blanks after the JSON leave it valid and change only its length. The first list case is a
    // good list cut to 5999 characters, so its length alone is refused; the others are longer than
    // 6000 and fail by their content.
    const std::string padding(6000, ' ');
    const std::string list = R"({"results":[{"content":"x","location":0,"location_type":0}]})";
    const struct {
        std::string request;
        std::string answer;
        const char* warning = kNetworkWarning;
    } cases[]{
        {"createUser", "<html>"},
        {"createUser", R"({"flag":"1"})"},
        {"createUser", R"({"flag":0})"},
        {"findRoom", R"({"flag":1})"},
        {"findRoom", R"({"flag":3,"roomId":4})"},
        {"findRoom", R"({"flag":2,"game_mode":9})"},
        {"waitPlayers", R"({"flag":0})"},
        {"waitPlayers", R"({"flag":2,"game_mode":-1})"},
        {"waitPlayers", R"({"flag":3})", "No suitable tourney"},
        {kListRequest, (list + padding).substr(0, 5999)},
        {kListRequest, R"({"results":[]})" + padding},
        {kListRequest, R"({"results":[7]})" + padding},
        {kListRequest, R"({"results":"none"})" + padding},
    };
    openMap();
    RoadServer server;
    for (const auto& [request, answer, warning] : cases) {
        SCOPED_TRACE(request + " " + answer.substr(0, 40));
        // Answers persist between cases, so the first three requests are reset before one is
        // replaced. The list's answer is not reset, which is why its cases stand last in the
        // table.
        server.answer("createUser", R"({"flag":1})");
        server.answer("findRoom", R"({"flag":1,"roomId":4})");
        // Too many seats, a name of the wrong type, a hostile identifier and a picture that is none.
        server.answer("waitPlayers",
                      R"({"flag":2,"playerCount":99,"name1":5,"id1":"../x","isCpu1":0,"id2":"b","isCpu2":0})");
        server.answer(request, answer);
        // The count runs on over the cases, so it is taken before each press; every failure must
        // add exactly one log-out.
        const int logOuts = server.count("logOut");

        press("casual_01.png");
        leaveByWarning(warning);
        EXPECT_EQ(server.count("logOut"), logOuts + 1);
    }
    // The 99 players announced by waitPlayers are cut to the number of seats.
    EXPECT_EQ(pCount, kSeatCount);
    EXPECT_EQ(pInfo[0].isCpu, PLAYER_INFO::kGuest);
    EXPECT_EQ(pInfo[1].isCpu, PLAYER_INFO::kGuest);
}

TEST_F(LocationEntry, ARoomWithAnUnknownRuleIsLeftAgain) {
    openMap();
    RoadServer server;
    server.answer("findRoom", R"({"flag":1,"roomId":31,"game_mode":5})");
    press("casual_01.png");
    leaveByWarning();
    // The room's number must be remembered even though its rule is refused, or the server could
    // not be told which room is left.
    EXPECT_THAT(game().takeLog().requests, Contains(server.urlOf("logOut?userId=" + facebookId + "&roomId=31")));
}

TEST_F(LocationEntry, AListThatCannotBeWrittenIsAWarningAndLeavesNothingBehind) {
    openMap();
    RoadServer server;
    // The width of 6000 fills the content with blanks, so the list is long enough to get as far as
    // being written.
    server.answer(kListRequest,
                  fmt::format(R"({{"results":[{{"content":"{:6000}","location":0,"location_type":3}}]}})", ""));
    // A folder that is not empty takes the file's name, so no file can be put in its place.
    fs::create_directories(writable("velmor_distribution_0_3.plist") / "in the way");
    press("casual_01.png");
    leaveByWarning();
    EXPECT_EQ(store().getString("config_file"), "");
    for (const auto& entry : fs::directory_iterator(writable(""))) {
        // The prefix also catches partly written files under similar names; the blocking folder is
        // no regular file and is passed over.
        EXPECT_FALSE(entry.is_regular_file() && entry.path().filename().string().starts_with("velmor")) << entry.path();
    }
}

TEST_F(LocationEntry, TheArchiveOfALaterLocationIsFetchedUntilItIsOnDisk) {
    openMap();
    RoadServer server;
    server.answer("Location_9_assets.zip", "archive");
    // Ends each entry soon after the archive step, so the count of createUser tells whether that
    // step was passed.
    server.answer("createUser", R"({"flag":0})");
    const fs::path archive = writable("assets_location_8.zip");
    const auto tryToEnter = [this] {
        // Index 8 is fetched as Location_9 but stored as assets_location_8, since the server's
        // names count from 1.
        engine::director().replaceScene(SplashScene::forLocation(8, 0));
        leaveByWarning();
    };

    fs::create_directories(archive / "in the way");
    tryToEnter();
    EXPECT_EQ(server.count("createUser"), 0);

    fs::remove_all(archive);
    tryToEnter();
    tryToEnter();
    EXPECT_EQ(fs::file_size(archive), 7u);
    // One download failed at the blocked path and one succeeded; the third attempt found the file
    // and went straight on to createUser.
    EXPECT_EQ(server.count("Location_9_assets.zip"), 2);
    EXPECT_EQ(server.count("createUser"), 2);
}

}  // namespace
