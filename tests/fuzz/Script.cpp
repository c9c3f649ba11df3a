/*
 * Plays scripts against the real game and holds the checks and helpers that the fuzz targets
 * share. playScript builds a fresh folder, server and game, then takes the script line by line:
 * some lines change what the server answers or the store holds, and the others go to the driver if
 * they are on a short list. Targets that try only the rules call prepareRules instead, before they
 * read a shipped list. Both ways lead to requireSoundCredits, which works on the global game data.
 */
#include "tests/fuzz/Script.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/GameData.h"
#include "core/Globals.h"
#include "core/JSONConverter.h"
#include "core/SavedState.h"
#include "core/Tutorial.h"
#include "engine/app/Clock.h"
#include "engine/files/Files.h"
#include "engine/store/Store.h"
#include "tests/fuzz/Target.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Json.h"

namespace fuzz {
namespace {

constexpr std::int64_t kStartOfTime = 1'803'902'400;
constexpr double kLongestCommandSeconds = 30;
constexpr std::int64_t kLongestScriptSeconds = 120;
constexpr double kLargestKeptCredits = 1e15;
constexpr std::size_t kOneInputIn = 64;
constexpr const char* kListPath = "1/classes/velmor_locations";

std::string listAnswer(const std::string& list) {
    // The game takes a short answer for an error page.
    const engine::ValueMap result{{"content", list}, {"location", 1}, {"padding", std::string(6000, ' ')}};
    // The list travels as one string inside the only entry of "results", so its XML is escaped as
    // JSON text and not parsed on the way.
    return JSONConverter::sharedConverter().strFrom({{"results", engine::ValueVector{result}}});
}

std::string fullRoom() {
    std::string room = R"({"flag":2,"roomId":1,"ownerId":"ann","playerCount":5)";
    // Seat 1 is the player "ann" as a guest, the same id that playScript stores. Seats 2 to 5 are
    // "bot2" to "bot5", each with its seat number as isCpu.
    for (int seat = 1; seat <= 5; ++seat) {
        room += fmt::format(R"(,"id{0}":"{1}","name{0}":"{1}","level{0}":3,"credit{0}":900,"isCpu{0}":{2})", seat,
                            seat == 1 ? "ann" : fmt::format("bot{}", seat), seat == 1 ? PLAYER_INFO::kGuest : seat);
    }
    return room + "}";
}

bool isHarmless(const std::string& command, const std::string& arguments) {
    // Only the first number counts, so "monkey 20 1" is measured as 20 seconds. Without a number
    // atof gives 0, which passes, and "nan" fails the comparison.
    if (command == "wait" || command == "monkey") return std::atof(arguments.c_str()) <= kLongestCommandSeconds;
    // Any command that is not named here is dropped without a word, and the script goes on with
    // the next line.
    return std::ranges::count(std::array{"start", "until", "enter", "press", "tap", "type", "state"}, command) > 0;
}

}  // namespace

void playScript(const std::string& script) {
    // The folder and the server are declared before the game, so they are destroyed after it and
    // outlast its use of them.
    const TempFolder folder;
    ScriptedServer server;
    drive::Driver game({.settings = {.dataDir = folder.path(), .server = server.urlOf("")}, .clock = kStartOfTime});
    server.answer("quellin/createUser", R"({"flag":1})");
    server.answer("quellin/findRoom", fullRoom());
    server.answer(kListPath, listAnswer(shippedList()));
    setTutorStep(TutorStep::Done);
    engine::store().setString("facebookId", "ann");
    // No daily bonus stands between the launch and the map.
    engine::store().setInt("last_day", kStartOfTime * 2);

    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        const std::string word = line.substr(0, line.find(' '));
        // For "enter 0 0" the word is "enter" and the rest "0 0". For "start" the place after the
        // word would be 6 in a line of 5 characters, where substr would throw, so min() holds it
        // at 5 and the rest is empty.
        const std::string rest = line.substr(std::min(word.size() + 1, line.size()));
        if (word.starts_with('/')) {
            // The slash only marks the line. Without it the path has the same form as those set up
            // above, and so replaces their answers.
            server.answer(word.substr(1), rest);
        } else if (word == "list") {
            server.answer(kListPath, listAnswer(rest));
        } else if (word == "save") {
            engine::store().setString("lastDictionary", rest);
        } else if (isHarmless(word, rest)) {
            const engine::ValueMap answer = drive::execute(game, line);
            if (std::getenv("ZARNOVA_FUZZ_TRACE")) fmt::print(stderr, "{:.60} {}\n", line, drive::printJson(answer));
        }
        // This is the game's time, not real time, and it is looked at after each line, so the last
        // command may run past the limit.
        if (engine::clock().seconds() > kStartOfTime + kLongestScriptSeconds) break;
    }
    // A script may never start the game, and then there is nothing to check.
    if (game.isStarted()) requireSoundCredits();
}

std::string asOneLine(std::string text) {
    // playScript would take whatever follows a line break as a command of its own.
    std::ranges::replace(text, '\n', ' ');
    return text;
}

bool deservesScreens(std::string_view input) {
    // The choice depends on the bytes alone and not on chance, and lets about one input in 64
    // through.
    return std::hash<std::string_view>{}(input) % kOneInputIn == 0;
}

void prepareRules() {
    engine::store().close();
    engine::files().configure(host::assetDir().string(), std::filesystem::temp_directory_path().string());
}

std::string shippedList() {
    return engine::files().read("locations/1.plist").value();
}

void requireSoundCredits() {
    // Copied first, because the restore below writes the balance anew.
    const double credits = _cData->z_value;
    require(std::isfinite(credits) && credits >= 0, fmt::format("the credits are a sum of money, not {}", credits));
    saveLastDictionary();
    loadLastDictionary();
    // A fraction may be lost but no whole credit: 1234.4 may come back as 1234, while 1234 that
    // comes back as 1233 fails. Balances above the limit skip this comparison but must still be
    // finite and not negative.
    require(credits > kLargestKeptCredits || std::abs(_cData->z_value - credits) < 1,
            fmt::format("a save keeps the credits: {} became {}", credits, _cData->z_value));
}

}  // namespace fuzz
