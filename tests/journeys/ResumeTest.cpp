// A feature that a kill interrupts is completed once by the next start. Each journey plays a feature to its end and
// keeps the data folder as a kill would have left it at many moments inside the feature; each of those folders is then
// started again and played on, and must end with the credits, level and experience of the run that was never killed.

#include <fmt/core.h>

#include <filesystem>
#include <optional>
#include <set>

#include "core/Globals.h"
#include "core/Tables.h"
#include "engine/Engine.h"
#include "engine/store/Store.h"
#include "lucky/LuckyChallenge.h"
#include "popups/LevelUpView.h"
#include "popups/ResultsShow.h"
#include "slot/GameControllerView.h"
#include "tests/support/BonusPlayer.h"
#include "tests/support/GambleLuck.h"
#include "tests/support/SlotJourney.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kCollectLevel = "LevelUp_button_01.png";
constexpr const char* kCollectGamble = "lucky_top";
/// The buttons that take a feature on, in the order in which they matter when several can be reached.
constexpr const char* kWaysOn[]{kCollectLevel, "collectfeature_button", "start_bonus_game", "temno.png"};
/// How many of the kills are played on in `./test`; every one of them with ZARNOVA_KILLS set.
constexpr std::size_t kKillsPlayedOn = 8;

struct Standing {
    double credits = 0;
    int level = 0;
    int experience = 0;
    bool operator==(const Standing&) const = default;
};

void PrintTo(const Standing& standing, std::ostream* out) {
    *out << fmt::format("{} credits at level index {} with {} XP", standing.credits, standing.level,
                        standing.experience);
}

Standing standing() {
    return {_cData->z_value, _cData->stageCount, _cData->XP};
}

bool isShown(const auto& ofType) {
    bool found = false;
    engine::director().runningScene()->forEachVisible([&](engine::Node& node) { found = found || ofType(node); });
    return found;
}

/// What a kill leaves behind: the folder as the last commit of the store left it.
struct Kill {
    fs::path folder;
    std::int64_t clock = 0;
    std::string moment;
    /// Where the game must end up after the restart, when that is not where the run that goes on ends.
    std::optional<Standing> expected;
};

class Resume : public SlotJourney {
protected:
    /// Plays `feature` from a machine at rest, keeping a kill's folder just after each save inside it and every
    /// second after that; then the run's standing once the machine rests again.
    Standing playKeepingKills(const std::function<void()>& feature) {
        lastSave = saved();
        ticksSinceSave = 0;
        game().afterTick = [this] {
            const std::string save = saved();
            const bool justSaved = save != lastSave;
            lastSave = save;
            ticksSinceSave = justSaved ? 0 : ticksSinceSave + 1;
            if (featureIsOpen() && ticksSinceSave % engine::kTicksPerSecond == 0) {
                keepKill(justSaved ? "just after a save"
                                   : fmt::format("{} s after a save", ticksSinceSave / engine::kTicksPerSecond));
            }
        };
        feature();
        finishWhatIsOpen();
        game().afterTick = nullptr;
        return standing();
    }

    /// Starts the game on each kill's folder, enters the machine again and goes on until it rests.
    void expectEveryKillEndsAs(const Standing& neverKilled) {
        playOnAfterEachKill([&](const Kill& kill) { EXPECT_EQ(standing(), kill.expected.value_or(neverKilled)); });
    }

    void playOnAfterEachKill(const std::function<void(const Kill&)>& check) {
        ASSERT_GE(kills.size(), 3u) << "the feature was hardly entered";
        quit();
        const char* asked = std::getenv("ZARNOVA_KILLS");
        const std::size_t count = asked ? kills.size() : std::min(kKillsPlayedOn, kills.size());
        for (std::size_t chosen = 0; chosen < count; ++chosen) {
            // Spread over the feature, from its first save to its last.
            const Kill& kill = kills[count == 1 ? 0 : chosen * (kills.size() - 1) / (count - 1)];
            SCOPED_TRACE("killed " + kill.moment);
            options.settings.dataDir = kill.folder;
            options.clock = kill.clock + 1;
            start();
            enterMachine(location);
            finishWhatIsOpen();
            check(kill);
            EXPECT_FALSE(featureIsOpen());
            quit();
        }
        fmt::print("{} of {} kills played on\n", count, kills.size());
    }

    /// Takes every feature that is shown on, the way a player would, until the machine or the map is at rest for a
    /// while.
    void finishWhatIsOpen() {
        double restingFor = 0;
        for (int step = 0; restingFor < 3; ++step) {
            if (step > 4000) throw std::runtime_error("the machine never comes to rest");
            const std::string scene = drive::runningSceneName();
            if (scene.starts_with("BonusGame") && !engine::director().isChangingScene()) {
                BonusPlayer(game()).playToEnd();
                continue;
            }
            const auto way = std::ranges::find_if(kWaysOn, [](const char* name) { return hasButton(name); });
            if (way != std::end(kWaysOn)) game().tap(*findButton(*way));
            const bool atMachine = scene == "GameControllerView" && isBetweenSpins() && !machine().isSpinning;
            const bool rests = way == std::end(kWaysOn) && (atMachine || scene == "WorldLayer") && !featureIsOpen() &&
                               !isShown([](engine::Node& node) {
                                   return dynamic_cast<LevelUpView*>(&node) || dynamic_cast<ResultsShow*>(&node);
                               });
            restingFor = rests ? restingFor + 0.25 : 0;
            wait(0.25);
        }
    }

    int location = 0;
    std::vector<Kill> kills;

    void keepKill(const std::string& when, std::optional<Standing> expected = {}) {
        Kill kill{
            folder.path() / fmt::format("kill{}", ++killsKept), engine::clock().seconds(),
            fmt::format("{} in slot state {} with {} free spins left{}{}", when, static_cast<int>(_cData->slotState),
                        _cData->freeSpinCount, _cData->gambleStake > 0 ? ", a gamble open" : "",
                        _cData->levelRewardDue ? ", a level's reward due" : "")};
        kill.moment += " in " + drive::runningSceneName();
        kill.expected = expected;
        fs::copy(options.settings.dataDir, kill.folder, fs::copy_options::recursive);
        kills.push_back(std::move(kill));
    }

private:
    int killsKept = 0;
    std::string lastSave;
    int ticksSinceSave = 0;

    static std::string saved() { return engine::store().getString("lastDictionary"); }
};

TEST_F(Resume, FreeSpinsGoOnFromTheSpinAfterTheLastSaveWithTheirTotal) {
    sitDown(kFreeSpins);
    const Standing neverKilled = playKeepingKills([&] { spin(); });
    // Experience comes with every free spin, so a spin lost or played twice shows there.
    EXPECT_GT(neverKilled.experience, 0);
    expectEveryKillEndsAs(neverKilled);
}

TEST_F(Resume, FeaturesOfTheShippedListsAreDrawnAgainTheSameAfterAKill) {
    // Their features come every few spins, and each run is drawn from the clock.
    options.lists = writeListsOfFrequentFeatures(folder);
    openMap();
    enterMachine(location);
    const Standing neverKilled = playKeepingKills([&] {
        for (int spins = 0; !featureIsOpen(); ++spins) {
            ASSERT_LT(spins, 40) << "no feature came";
            spin();
            waitUntil([] { return featureIsOpen() || (isBetweenSpins() && !machine().isSpinning); });
        }
    });
    expectEveryKillEndsAs(neverKilled);
}

TEST_F(Resume, ABonusGameWonIsPlayedOrPaidOnce) {
    // A game that pays what it planned, and the one whose last pick multiplies the plan.
    for (const int played : {6, 3}) {
        SCOPED_TRACE(played);
        kills.clear();
        location = played;
        options.settings.dataDir = folder.path() / fmt::format("data{}", played);
        options.clock = kStartOfTime;
        sitDown(kBonusGame, location);
        const Standing neverKilled = playKeepingKills([&] { spin(); });
        EXPECT_GT(neverKilled.credits, kCredits);
        expectEveryKillEndsAs(neverKilled);
    }
}

TEST_F(Resume, AnOpenGambleHandsBackWhatACollectWouldHavePaidThen) {
    using State = Gamble::State;
    const struct {
        std::vector<State> picks;
        int stakesBack;
    } cases[] = {{{State::Won, State::Won}, 3}, {{State::Won, State::Lost}, 0}};
    for (const auto& [picks, stakesBack] : cases) {
        SCOPED_TRACE(stakesBack);
        kills.clear();
        options.settings.dataDir = folder.path() / fmt::format("data{}", stakesBack);
        options.clock = kStartOfTime;
        // Three would not win where symbol 0 is one of the scatter pair.
        sitDown({0, 0, 0, 0, 2}, location);
        spinToEnd();
        const double stake = kPays[4] * bet();
        const double withoutStake = credits() - stake;
        // The player could stop at once, and could not undo a decided pick.
        double owed = stake;
        const auto killHere = [&](const std::string& when) {
            keepKill(when, Standing{withoutStake + owed, _cData->stageCount, _cData->XP});
            wait(0.5);
            keepKill(when + ", half a second on", Standing{withoutStake + owed, _cData->stageCount, _cData->XP});
        };
        press("yourwin_doublegame");
        killHere("as the gamble opens");
        for (const State outcome : picks) {
            waitForButton("lucky4_leaves_l");
            game().setClock(nextSecondThat(outcome));
            press("lucky4_leaves_l");
            owed = outcome == State::Won ? owed + stake : 0;
            killHere(outcome == State::Won ? "as a pick wins" : "as a pick loses");
        }
        if (owed > 0) press(kCollectGamble);
        finishWhatIsOpen();
        EXPECT_EQ(credits(), withoutStake + stakesBack * stake);
        expectEveryKillEndsAs(standing());
        quit();
    }
}

TEST_F(Resume, ALevelsRewardIsPaidOnceWhereverTheKillFalls) {
    sitDown(kThreeOfAKind, location, 0, {{"stageCount", 10}, {"XP", levelXP[10]}});
    const double stake = bet();
    const Standing neverKilled = playKeepingKills([&] {
        spin();
        // A while before the tap, for kills under the open pop-up.
        waitForButton(kCollectLevel);
        wait(3);
    });
    EXPECT_EQ(neverKilled.level, 11);
    EXPECT_EQ(neverKilled.credits, kCredits - stake + kPays[3] * stake + levelRewards[10]);
    expectEveryKillEndsAs(neverKilled);
}

TEST_F(Resume, ATourneysPlaceRewardIsPaidOnceAlsoWhenTheResultIsLeftOpen) {
    constexpr const char* kCollectPlace = "Fast level Up_Collect_01.png";
    sitDown({0, 0, 0, 0, kPlaySymbolOrb}, location, 1);
    for (int spins = 0; spins < 2; ++spins) spinToEnd();
    waitForScene("GameOverView", 200);
    press("Fast level Up_play_01.png");
    waitForScene("GameControllerView");
    spinToEnd();
    const double beforeTheResult = credits();
    const Standing neverKilled = playKeepingKills([&] {
        waitForButton(kCollectPlace, 200);
        wait(2);
        press(kCollectPlace);
        waitForScene("WorldLayer");
    });
    EXPECT_GT(neverKilled.credits, beforeTheResult);
    expectEveryKillEndsAs(neverKilled);
}

TEST_F(Resume, AnOrdinarySpinKilledAnywhereIsBookedWithItsBetOrNotAtAll) {
    sitDown(kThreeOfAKind, location);
    // The last spin before it has saved the game.
    spinToEnd();
    const Standing before = standing();
    game().afterTick = [this, ticks = 0]() mutable {
        if (++ticks % 5 == 0) keepKill(fmt::format("{} ticks into the spin", ticks));
    };
    spinToEnd();
    wait(1);
    game().afterTick = nullptr;
    const Standing after = standing();
    ASSERT_NE(after, before);

    std::set<bool> booked;
    playOnAfterEachKill([&](const Kill&) {
        EXPECT_THAT(standing(), testing::AnyOf(before, after));
        booked.insert(standing() == after);
    });
    EXPECT_THAT(booked, testing::ElementsAre(false, true)) << "every kill fell on the same side of the save";
}

}  // namespace
