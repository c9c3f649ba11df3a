// Random play, with a ledger beside it. `scripts/endure monkey` runs the long version.

#include <fmt/ranges.h>
#include <random>
#include <regex>
#include <span>

#include "core/Globals.h"
#include "core/SavedState.h"
#include "core/Tutorial.h"
#include "engine/Engine.h"
#include "reels/SlotReel.h"
#include "slot/GameControllerView.h"
#include "tests/support/HeapInUse.h"
#include "tests/support/Journey.h"
#include "tests/support/Ledger.h"
#include "tests/support/SensiblePlayer.h"
#include "world/WorldLayer.h"

using namespace engine;

namespace {

constexpr int kOnTheMap = -1;
constexpr int kHour = 3600;

struct Sitting {
    std::string name;
    int location = 0;
    TourneyMode mode = TourneyMode::Casual;
    /// Changes the player before every other bout.
    std::function<void()> circumstances;
    bool isNewPlayer = false;
};

void PrintTo(const Sitting& sitting, std::ostream* out) {
    *out << sitting.name;
}

int setting(const char* name, int usual) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : usual;
}

/// The hidden sprites under a reel: it keeps those of the column that its last spin ran through until the next spin
/// lays out another, so their number follows the length of that spin and none of them can pile up.
int lastColumnSprites(const Node& node, bool inReel = false) {
    inReel = inReel || dynamic_cast<const SlotReel*>(&node);
    int count = inReel && !node.isVisible();
    for (const NodePtr& child : node.children()) count += lastColumnSprites(*child, inReel);
    return count;
}

struct Usage {
    int nodes = Node::liveCount() - (director().runningScene() ? lastColumnSprites(*director().runningScene()) : 0);
    int textures = Texture::liveCount();
    int heapKB = static_cast<int>(heapInUse() >> 10);
};

int treeSize(const Node& root) {
    int size = 1;
    for (const NodePtr& child : root.children()) size += treeSize(*child);
    return size;
}

class Soak : public Journey {
protected:
    Soak() {
        setLogLevel(LogLevel::Warning);
        // Every other seed plays lists on which features come every few spins, and together.
        if (seed % 2 == 1) options.lists = writeListsOfFrequentFeatures(folder);
    }

    void begin(Sitting chosen) {
        sitting = std::move(chosen);
        std::seed_seq seeds(sitting.name.begin(), sitting.name.end());
        random.seed(std::mt19937(seeds)() + seed);
        options.clock = kStartOfTime + upTo(24 * kHour);
        game().start();
        if (!sitting.isNewPlayer) {
            setTutorStep(TutorStep::Done);
            game().state({{"credits", 50'000}, {"stageCount", 10}, {"gameCount", 50}});
            _cData->locationsUnlocked.fill(true);
            saveLastDictionary();
        }
        openBooks();
    }

    void openBooks() {
        ledger.open(game());
        game().afterTick = [this] {
            ledger.observe();
            const bool isThere = sitting.location == kOnTheMap
                                     ? WorldLayer::getCurrentWorld() != nullptr
                                     : GameControllerView::sharedGameController() && locationIndex == sitting.location;
            ticksThere += isThere;
        };
    }

    /// Closes the game in the middle of whatever it does, and comes back minutes, hours or a day later.
    void comeBackLater() {
        quit();
        EXPECT_EQ(Node::liveCount(), 0) << "does a callback own the node that holds it?";
        EXPECT_EQ(Texture::liveCount(), 0);
        *options.clock += std::array{60, 3 * kHour, 21 * kHour}[upTo(2)];
        game().start();
        openBooks();
    }

    void takeSeat() {
        const bool isSeated =
            GameControllerView::sharedGameController() && locationIndex == sitting.location && gameMode == sitting.mode;
        if (isSeated || (sitting.isNewPlayer && tutorStep() != TutorStep::Done)) return;
        player().goToMap();
        if (sitting.location == kOnTheMap) return;
        game().enter(sitting.location, static_cast<int>(sitting.mode));
        waitForScene("GameControllerView");
    }

    /// The monkey plays for a while; then the game must still be good for a spin, for the way to the map or for a
    /// restart.
    void playBout() {
        takeSeat();
        if (sitting.circumstances && upTo(1) == 0) {
            player().goToMachine();
            sitting.circumstances();
            saveLastDictionary();
            ledger.takeAsFound();
            player().spin();
        }
        game().monkey(5 + upTo(40), random());
        const int sequel = upTo(7);
        if (sequel == 0) return comeBackLater();
        if (sequel == 1 || (sitting.location == kOnTheMap && sequel > 2)) return returnToMap();
        for (int spins = 1 + upTo(3); spins > 0; --spins) {
            player().spin();
            player().goToMachine();
            if (upTo(1) == 0) player().gamble(upTo(4));
        }
        // The monkey takes over a running spin.
        if (upTo(1) == 0) player().spin();
    }

    void returnToMap() {
        player().goToMap();
        wait(10);
        EXPECT_EQ(Node::liveCount(), treeSize(*director().runningScene())) << "nodes of other screens live on";
    }

    SensiblePlayer player() { return SensiblePlayer(game()); }
    int upTo(int most) { return static_cast<int>(random() % (most + 1)); }

    const int seed = setting("ZARNOVA_SOAK_SEED", 1);
    const int minutes = setting("ZARNOVA_SOAK_MINUTES", 3);
    std::mt19937 random;
    Sitting sitting;
    Ledger ledger;
    int ticksThere = 0;
};

/// What grows with play is in every later reading; what comes and goes is missing from the lowest of them.
void expectNoGrowth(std::span<const Usage> readings) {
    const auto early = readings.first(readings.size() / 2);
    const auto late = readings.last(readings.size() / 4);
    const auto growth = [&](auto Usage::*measure) {
        return std::ranges::min(late, {}, measure).*measure - std::ranges::max(early, {}, measure).*measure;
    };
    // The caches still take in a sheet or a font now and then, when a rare screen is first seen.
    EXPECT_LE(growth(&Usage::nodes), 5);
    EXPECT_LE(growth(&Usage::textures), 15);
    EXPECT_LE(growth(&Usage::heapKB), 400);
}

TEST_F(Soak, NothingPilesUpAtOneMachine) {
    begin({"Stay", seed % kLocationCount});
    takeSeat();
    std::vector<Usage> readings;
    for (int reading = 0; reading < 8; ++reading) {
        for (int spins = 0; spins < minutes; ++spins) {
            player().spin();
            player().goToMachine();
            player().gamble(upTo(2));
        }
        player().goToMachine();
        wait(15);
        readings.emplace_back();
    }
    expectNoGrowth(readings);
}

TEST_F(Soak, NothingPilesUpFromVisitToVisit) {
    begin({"Tour"});
    std::vector<Usage> readings;
    for (int visit = 0; visit < kLocationCount * (2 + minutes / 10); ++visit) {
        sitting.location = visit % kLocationCount;
        takeSeat();
        game().monkey(minutes, random());
        player().spin();
        returnToMap();
        readings.emplace_back();
    }
    expectNoGrowth(readings);
}

class Monkey : public Soak, public testing::WithParamInterface<Sitting> {};

TEST_P(Monkey, CannotBreakTheGameOrItsBooks) {
    SCOPED_TRACE(fmt::format("ZARNOVA_SOAK_SEED={}", seed));
    begin(GetParam());
    while (ticksThere < minutes * 60 * kTicksPerSecond && !HasFailure()) playBout();
    returnToMap();
    comeBackLater();
    fmt::print("paid: {}\n", ledger.paid());
}

void leaveTwoBets() {
    _cData->z_value = 2 * _cData->BetSet;
}

void nearlyFinishLevel() {
    _cData->XP = levelXP[_cData->stageCount] - 1;
}

void nearlyUnlock() {
    _cData->locationsUnlocked = {true};
    _cData->currentBetIndex = 0;
    _cData->stageCount = kLevelsPerLocation - 2;
    nearlyFinishLevel();
}

std::vector<Sitting> sittings() {
    std::vector<Sitting> all{
        {"Map", kOnTheMap},
        {.name = "NewPlayer", .isNewPlayer = true},
        {"NearlyBroke", 0, TourneyMode::Casual, leaveTwoBets},
        {"AboutToLevelUp", 0, TourneyMode::Casual, nearlyFinishLevel},
        {"AboutToUnlock", 0, TourneyMode::Casual, nearlyUnlock},
        {"OrbsTourney", 0, TourneyMode::Orbs},
        {"MaxWinTourneyNearlyBroke", 1, TourneyMode::MaxWin, leaveTwoBets},
        {"BigWinTourneyAboutToLevelUp", 2, TourneyMode::BigWin, nearlyFinishLevel},
        {"CreditsTourneyAboutToUnlock", 0, TourneyMode::Credits, nearlyUnlock},
    };
    for (int location = 0; location < kLocationCount; ++location) {
        all.push_back({fmt::format("Location{}", location + 1), location});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Soak, Monkey, testing::ValuesIn(sittings()), testing::PrintToStringParamName());

}  // namespace
