// The real programs, on machines and folders where something is wrong.

#include <gmock/gmock.h>

#include <thread>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;
using testing::StartsWith;

namespace {

constexpr const char* kGame = ZARNOVA_BIN_DIR "/zarnova";
constexpr const char* kDrive = ZARNOVA_BIN_DIR "/zarnova-drive";
constexpr const char* kRefusal = R"("ok":false)";
constexpr const char* kScreen = "/usr/bin/Xvfb";
constexpr const char* kWindowList = "/usr/bin/xwininfo";

/// Enters a location, spins and stops the reels. Returns all that the program has printed.
std::string playASpin(const fs::path& dataDir, const std::string& drive = kDrive) {
    // Errors are read together with the answers, so that tests can also look for the program's
    // complaints in the returned text.
    ChildProcess game({drive, "--data-dir", dataDir}, ChildProcess::Errors::WithOutput);
    game.writeLine(
        "set Tutor 5\nstart\nwait 5\nenter 0 0\nuntil GameControllerView\nwait 2\n"
        "press spin_01.png\nwait 0.7\npress spin_01.png\nwait 5\nget TotalVisits");
    // The end of the input is what lets the program finish, so it must come before reading to the
    // end and waiting.
    game.closeInput();
    std::string printed;
    while (const auto line = game.readLine()) printed += *line + '\n';
    EXPECT_EQ(game.wait(), EXIT_SUCCESS) << printed;
    return printed;
}

/// All that a program printed on standard output.
std::string outputOf(std::vector<std::string> command) {
    ChildProcess program(std::move(command));
    std::string printed;
    while (const auto line = program.readLine()) printed += *line + '\n';
    program.wait();
    return printed;
}

void overwrite(const fs::path& file, int offset) {
    constexpr int kPageBytes = 4096;
    // Opening for reading as well as writing keeps the rest of the file. For writing alone, the
    // stream would empty it first.
    std::fstream(file, std::ios::in | std::ios::out).seekp(offset) << std::string(kPageBytes, 'x');
}

TEST(DesktopProgram, SaysInOneLineWhyItCannotStart) {
    const TempFolder folder;
    // The path of this file serves twice: its folder holds the bad settings, and a data folder
    // "below" the file itself can never be made.
    const std::string file = folder.write("odd/settings.ini", "size = big");
    // This program stays alive through the whole test and holds the folder "taken". Its first
    // answer shows that it is up, so the last case cannot come too early.
    const ChildProcess first({kDrive, "--data-dir", folder.path() / "taken"});
    first.writeLine("start");
    ASSERT_TRUE(first.readLine());

    struct Case {
        std::string program;
        std::string environment;
        std::string dataDir;
        std::string reason;
    };
    for (const auto& [program, environment, dataDir, reason] : {
             Case{kGame, "SDL_VIDEODRIVER=x11", folder.path(), "there is no display"},
             Case{kGame, "SDL_VIDEODRIVER=dummy", folder.path(), "OpenGL ES 2"},
             Case{kGame, "LANG=C", folder.path() / "odd", "settings.ini: --size"},
             Case{kDrive, "LANG=C", file + "/below", "cannot write to"},
             Case{kDrive, "LANG=C", folder.path() / "taken", "another game is already using"},
         }) {
        // env -i starts from an empty environment, so the DISPLAY or language of the machine that
        // runs the test cannot change the outcome. Each case sets a single variable.
        ChildProcess game({"/usr/bin/env", "-i", environment, program, "--data-dir", dataDir},
                          ChildProcess::Errors::WithOutput);
        ASSERT_THAT(game.readLine(), Optional(HasSubstr(reason)));
        // One line and then the end of the output: the reason must not be followed by anything
        // else.
        EXPECT_EQ(game.readLine(), std::nullopt);
        EXPECT_EQ(game.wait(), EXIT_FAILURE);
    }
}

TEST(DesktopProgram, AlsoSaysWhyInAMessageBoxWhereThereIsADisplay) {
    if (!fs::exists(kScreen) || !fs::exists(kWindowList)) GTEST_SKIP() << "needs Xvfb and xwininfo";
    const TempFolder folder;
    folder.write("settings.ini", "size = big");
    // With -displayfd 1 the X server picks a free display number itself and prints it once it
    // accepts connections. Reading that line therefore both names the display and waits for it.
    ChildProcess screen({kScreen, "-displayfd", "1", "-nolisten", "tcp"});
    const std::string display = ":" + screen.readLine().value();

    ChildProcess game(
        {"/usr/bin/env", "-i", "SDL_VIDEODRIVER=x11", "DISPLAY=" + display, kGame, "--data-dir", folder.path()},
        ChildProcess::Errors::WithOutput);
    ASSERT_THAT(game.readLine(), Optional(HasSubstr("settings.ini: --size")));
    // The box is recognised by its window title in the list of all windows on that display.
    const auto shown = [&display] {
        return outputOf({kWindowList, "-display", display, "-root", "-tree"}).find(R"("Zarnova Slot")") !=
               std::string::npos;
    };
    // Looks up to a hundred times, a tenth of a second apart, so a slow machine has at least ten
    // seconds to show the box.
    for (int look = 0; look < 100 && !shown(); ++look) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const bool wasShown = shown();
    // Only the player's OK ends it.
    EXPECT_EQ(game.stop(SIGTERM), -SIGTERM);
    // The rest of the output is read only now that the game has been stopped, because while the
    // box is open the output does not end and readLine would wait.
    if (!wasShown) {
        std::string rest;
        while (const auto line = game.readLine()) rest += *line + '\n';
        ADD_FAILURE() << "no message box; the game also said:\n" << rest;
    }
    screen.stop(SIGTERM);
}

TEST(DesktopProgram, ADamagedServerDatabaseIsMovedAsideAndTheSaveKept) {
    const TempFolder folder;
    // The first run creates the database and counts the first visit.
    playASpin(folder.path());
    // The file's head, then a page that only a later request would read.
    for (int visit = 2; const int offset : {0, 3 * 4096}) {
        // The program is not running at this point, since playASpin waits for its end. In the
        // first round visit is 2, and the test expects server.damaged-1 and a count of 2. In the
        // second it is 3, with server.damaged-2 and a count of 3.
        overwrite(folder.path() / "server/server.db", offset);
        const std::string printed = playASpin(folder.path());
        EXPECT_THAT(printed, Not(HasSubstr(kRefusal)));
        EXPECT_THAT(printed, HasSubstr("server.damaged-" + std::to_string(visit - 1)));
        // The count goes on although the database is new each time, which shows that it comes from
        // the save. The increment here prepares the next round.
        EXPECT_THAT(printed, HasSubstr(R"("value":)" + std::to_string(visit++)));
    }
    EXPECT_TRUE(fs::exists(folder.path() / "server.damaged-2/server.db"));
}

/// Installs the drive in `folder` without one of the files or folders that it ships with. Returns the program.
std::string installWithout(const fs::path& folder, const std::string& missing) {
    fs::create_directories(folder / "bin");
    fs::create_directories(folder / "share/zarnova");
    fs::copy(kDrive, folder / "bin");
    for (const fs::directory_entry& asset : fs::directory_iterator(ZARNOVA_ASSET_DIR)) {
        // Only names at the top of the asset folder are compared, so "locations" leaves out that
        // folder with all it holds.
        if (asset.path().filename() != missing) {
            // Links spare a copy of the assets for every test, while the program itself is copied.
            fs::create_symlink(asset, folder / "share/zarnova" / asset.path().filename());
        }
    }
    return folder / "bin/zarnova-drive";
}

TEST(DesktopProgram, PlaysOnWithoutItsLayoutFile) {
    const TempFolder folder;
    // The data folder lies inside the installation folder, beside bin and share, so one TempFolder
    // holds both.
    const std::string printed = playASpin(folder.path() / "data", installWithout(folder.path(), "positions.plist"));
    EXPECT_THAT(printed, HasSubstr(R"(missing or unreadable property list "positions.plist")"));
    EXPECT_THAT(printed, Not(HasSubstr(kRefusal)));
}

TEST(DesktopProgram, KeepsTheDrivesOutputForItsAnswersWhenTheServerComplains) {
    const TempFolder folder;
    // Without Errors::WithOutput only standard output is read, so a complaint that strayed there
    // would be a line that fails the check below.
    ChildProcess drive({installWithout(folder.path(), "locations"), "--data-dir", folder.path() / "data"});
    drive.writeLine("start\nwait 3\nlook");
    drive.closeInput();
    int answers = 0;
    for (std::optional<std::string> line; (line = drive.readLine()); ++answers) {
        EXPECT_THAT(*line, AllOf(StartsWith("{"), HasSubstr(R"("ok":true)")));
    }
    // One answer for each of the three commands, so none is missing and nothing was added.
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(drive.wait(), EXIT_SUCCESS);
}

}  // namespace
