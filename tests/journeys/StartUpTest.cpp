/*
 * Launches the game, restarts it over a saved state, and checks the scene, the money and the
 * sounds that follow. State goes in through the store or through game().state(), and comes back
 * out through credits(), drive::look() and the command answers. A value meant to be seen by a
 * launch has to be in the store before start() or restart(). The last part launches on broken
 * saves and then plays one spin on each.
 */
#include "core/GameData.h"
#include "core/SavedState.h"
#include "core/Tutorial.h"
#include "engine/store/Store.h"
#include "tests/support/SlotJourney.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Json.h"

using engine::store;
using testing::Contains;
using testing::Not;

namespace {

using StartUp = SlotJourney;

TEST_F(StartUp, AFirstLaunchGreetsAndARelaunchRemembers) {
    start();
    EXPECT_EQ(drive::look().scene, "WorldLayer");
    EXPECT_EQ(credits(), 1000);
    EXPECT_THAT(game().takeLog().sounds, Contains("sound/welcome.mp3"));

    // Changes the running game only; saveLastDictionary() has to follow before restart() for the
    // relaunch to find these values. A stageCount of 7 comes back as player level 8.
    game().state({{"credits", 4321}, {"stageCount", 7}});
    saveLastDictionary();
    setTutorStep(TutorStep::Done);
    restart();
    EXPECT_EQ(drive::look().scene, "DailyBonusLayer");
    EXPECT_EQ(credits(), 4321);
    EXPECT_EQ(playerLevel(), 8);
    EXPECT_EQ(store().getInt("TotalVisits"), 2);
    EXPECT_THAT(game().takeLog().sounds, Not(Contains("sound/welcome.mp3")));
}

TEST_F(StartUp, TheDriveAnswersEveryLine) {
    const auto answer = [this](std::string_view line) { return drive::printJson(drive::execute(game(), line)); };
    EXPECT_EQ(answer("get Tutor"), R"({"ok":true,"value":null})");
    EXPECT_EQ(answer("set Tutor 5"), R"({"ok":true})");
    EXPECT_EQ(answer("get Tutor"), R"({"ok":true,"value":5})");
    // Each of these lines must come back as an error object with some text in it, so a malformed
    // or untimely line gets an answer like any other.
    for (const char* refused : {"wait 1", "start\nstart", "set key {", "tap 1", "tap x y", "wait -1", "enter 8 0",
                                "state [1]", "frames 0", "fly"}) {
        EXPECT_THAT(answer(refused), testing::MatchesRegex(R"(\{"error":".+","ok":false\})")) << refused;
    }
}

class DamagedSave : public SlotJourney, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedSave, StartsAPlayableGame) {
    game();
    // Replaces the whole saved text before start(), so the launch itself has to cope with it.
    store().setString("lastDictionary", GetParam());
    setTutorStep(TutorStep::Done);
    useReels(kLoss);
    start();
    EXPECT_GE(credits(), 0);
    EXPECT_TRUE(_cData->locationsUnlocked[0]);

    // Whatever the damage left, a million credits pay for the bet, and the losing reels bring
    // nothing back. Credits below a million therefore show that a spin was really played and
    // charged.
    game().state({{"credits", 1e6}});
    enterMachine();
    spin();
    wait(15);
    EXPECT_LT(credits(), 1e6);
}

// The kinds are, in turn: text cut off inside a key, an array in place of the object, values of
// the wrong type, numbers far out of range, and fields of wrong length or with odd entries.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedSave,
    testing::Values(
        R"({"object": {"z_value": 12, "GameFi)", R"({"object": [1, 2]})",
        R"({"object": {"z_value": "lots", "BetSet": [], "stageCount": {}, "GameField": 3, "luckHistory": [1, "x"],
                                   "LuckChallengeHistory": "none", "locationsUnlocked": true, "betStats": [2]}})",
        R"({"object": {"z_value": -1e300, "BetSet": 1e300, "currentBetIndex": 9999, "stageCount": 1e12, "XP": -5,
                                   "playingReelConfig": 77, "defaultConfig": -1, "LizardBank": 1e30, "spinCount": 2147483647,
                                   "freeSpinMode": true, "killStreakCount": 500, "gameCount": -3}})",
        R"({"object": {"stageCount": -4, "BetSet": 37, "currentBetIndex": -1, "killStreakCount": -9,
                                   "GameField": [[14, 99, -1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3], [], [], [], [], [], [], [], [1]],
                                   "LuckChallengeHistory": {"num": 40, "data": [7, 7, 7, 7, 7, 7, 7, 7]},
                                   "locationsUnlocked": [false, 0, 0, 0, 0, 0, 0, 0, true, true]}})"));

}  // namespace
