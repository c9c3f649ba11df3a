// Kills a playing game at random moments, many of them inside features. ZARNOVA_KILLS says how often.

#include <fmt/core.h>

#include <random>
#include <thread>

#include "core/GameData.h"
#include "core/Tutorial.h"
#include "engine/app/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/store/Store.h"
#include "engine/store/StoreFile.h"
#include "online/Claims.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Journey.h"
#include "tools/drive/Commands.h"

namespace fs = std::filesystem;
using engine::ValueMap;

namespace {

constexpr int kKillsByDefault = 6;
constexpr int kSecondsBetweenLives = 5 * 60 * 60;

/// One command for `zarnova-drive`, and what the store holds while it runs: before it, then after each commit.
struct Step {
    std::string command;
    std::vector<ValueMap> saves;
    /// A feature was open at one of the commits.
    bool insideFeature = false;
};

/// Play repeats exactly, so each life is first rehearsed in this process, on a copy of the folder. That tells, for
/// every moment of the real one, which save is the last committed.
class Kills : public Journey {
protected:
    void SetUp() override {
        game();
        setTutorStep(TutorStep::Done);
        // Drawn from the system's random source, so made once for every life and its rehearsal.
        claims::makeClaimer();
        quit();
        fs::rename(options.settings.dataDir, victimFolder);
    }

    /// Every other life plays lists on which features come every few spins.
    void rehearse(std::int64_t clock, bool frequentFeatures) {
        copyVictimFolder();
        options.clock = clock;
        options.lists = frequentFeatures ? frequentFeatureLists : fs::path();
        game();
        steps.clear();
        perform("start");
        idle(5);
        for (int taps = below(8); taps > 0; --taps) tapSomething();
        perform(fmt::format(R"(state {{"credits":{}}})", 1000 + below(50'000)));
        while (engine::director().isChangingScene()) idle(1);
        perform(fmt::format("enter {} {}", below(kLocationCount), below(5)));
        for (int taps = 150; taps > 0; --taps) tapSomething();
        quit();
    }

    /// Returns the number of commands that the game had answered when it died.
    std::size_t playAndKill(std::int64_t clock) {
        const std::size_t last = chooseLastStep();
        std::vector<std::string> command{ZARNOVA_BIN_DIR "/zarnova-drive", "--data-dir", victimFolder, "--clock",
                                         std::to_string(clock)};
        if (!options.lists.empty()) command.insert(command.end(), {"--lists", options.lists.string()});
        ChildProcess victim(command);
        std::size_t answered = 0;
        for (std::size_t step = 0; step < last; ++step) victim.writeLine(steps[step].command);
        while (answered < last && victim.readLine()) ++answered;

        // The first command waits for the whole launch, with the recovery from the kill before.
        victim.writeLine(steps[last].command);
        std::this_thread::sleep_for(std::chrono::microseconds(below(last == 0 ? 100'000 : 2 << below(12))));
        EXPECT_EQ(victim.stop(SIGKILL), -SIGKILL);
        return victim.readLine() ? answered + 1 : answered;
    }

    /// Read from a copy, which leaves the recovery to the next life.
    ValueMap saveLeftBehind() {
        copyVictimFolder();
        engine::StoreFile file(options.settings.dataDir / "save.db");
        const ValueMap save = comparable(file.load());
        EXPECT_EQ(file.movedTo(), "") << "the save is damaged";
        return save;
    }

    std::vector<Step> steps;

private:
    int below(std::size_t limit) { return static_cast<int>(random() % limit); }

    /// This key holds the folder's path.
    static ValueMap comparable(ValueMap save) {
        save.erase("config_file");
        return save;
    }

    void copyVictimFolder() {
        fs::remove_all(options.settings.dataDir);
        fs::copy(victimFolder, options.settings.dataDir, fs::copy_options::recursive);
    }

    /// Few commands save anything, and those are the ones to die in; in a feature, when the life has one.
    std::size_t chooseLastStep() {
        const int kind = below(8);
        if (kind == 0) return 0;
        const bool anyInside = std::ranges::any_of(steps, &Step::insideFeature);
        std::vector<std::size_t> candidates;
        for (std::size_t step = 0; step + 1 < steps.size(); ++step) {
            const Step& each = steps[step];
            const bool fits = kind == 1 ? true : kind < 5 && anyInside ? each.insideFeature : each.saves.size() > 1;
            if (fits) candidates.push_back(step);
        }
        return candidates[below(candidates.size())];
    }

    void begin(std::string command) { steps.push_back({std::move(command), {comparable(engine::store().entries())}}); }

    void noteCommit() {
        ValueMap save = comparable(engine::store().entries());
        if (save != steps.back().saves.back()) steps.back().saves.push_back(std::move(save));
        if (featureIsOpen()) steps.back().insideFeature = true;
    }

    void tick() {
        game().tick();
        noteCommit();
    }

    /// For commands of at most one tick.
    void perform(const std::string& command) {
        begin(command);
        drive::execute(game(), command);
        noteCommit();
    }

    void idle(int seconds) {
        for (int part = 0; part < seconds * 4; ++part) {
            begin("wait 0.25");
            for (int ticks = 0; ticks < engine::kTicksPerSecond / 4; ++ticks) tick();
        }
    }

    void tapSomething() {
        if (const auto buttons = drive::reachableButtons(); !buttons.empty()) {
            const engine::Vec2 any = buttons[below(buttons.size())].at;
            const engine::Vec2 at = below(4) == 0 ? any : findButton("spin_01.png").value_or(any);
            begin(fmt::format("tap {} {}", double{at.x}, double{at.y}));
            engine::input().touchBegan(at);
            tick();
            engine::input().touchMoved(at);
            engine::input().touchEnded(at);
            tick();
        }
        idle(1);
    }

    const fs::path victimFolder = folder.path() / "victim";
    const fs::path frequentFeatureLists = writeListsOfFrequentFeatures(folder);
    std::mt19937 random{1};
};

TEST_F(Kills, TheNextStartFindsTheLastCommittedSave) {
    const char* asked = std::getenv("ZARNOVA_KILLS");
    const int kills = asked ? std::stoi(asked) : kKillsByDefault;
    int duringASave = 0;
    int insideAFeature = 0;
    for (int life = 1; life <= kills; ++life) {
        const std::int64_t clock = kStartOfTime + std::int64_t{life} * kSecondsBetweenLives;
        rehearse(clock, life % 2 == 1);
        const Step& interrupted = steps.at(playAndKill(clock));
        ASSERT_TRUE(std::ranges::count(interrupted.saves, saveLeftBehind()) > 0)
            << "life " << life << ", killed in \"" << interrupted.command << '"';
        duringASave += interrupted.saves.size() > 1;
        insideAFeature += interrupted.insideFeature;
    }
    fmt::print("{} kills, {} of them in a command that saves and {} inside a feature\n", kills, duringASave,
               insideAFeature);
}

}  // namespace
