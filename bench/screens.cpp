// Plays through every screen with every frame drawn, and prints a table of frame times and memory. Each row includes
// the way into its screen, so its longest frame is the stall of that change.

#include <fmt/core.h>

#include <chrono>

#include "core/GameData.h"
#include "core/SavedState.h"
#include "core/Tables.h"
#include "engine/store/Store.h"
#include "tests/support/BonusPlayer.h"
#include "tests/support/SlotJourney.h"

namespace {

/// The most that the process has held so far.
long peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    long kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> kilobytes;
    }
    return kilobytes / 1024;
}

class Screens : public SlotJourney {
protected:
    static void SetUpTestSuite() {
        fmt::print(
            "| screen | median ms | p99 ms | longest ms | logic ms | draw calls | peak MB "
            "|\n|---|--:|--:|--:|--:|--:|--:|\n");
    }

    void row(const std::string& name, const std::function<void()>& play) {
        const auto [p50, p99, longest, logic, draws] = game().measure(play);
        fmt::print("| {} | {:.1f} | {:.1f} | {:.0f} | {:.2f} | {} | {} |\n", name, p50, p99, longest, logic, draws,
                   peakResidentMegabytes());
    }

    /// Opens a screen with one button, stays a while, and leaves it with another.
    void visit(const std::string& name, const char* open, const char* close) {
        row(name, [&] {
            press(open);
            wait(6);
            press(close);
            wait(2);
        });
    }

    void travel(const Reels& reels, int location, int mode = 0) {
        useReels(reels);
        game().enter(location, mode);
        wait(15);
    }

    void arrive() {
        waitForScene("GameControllerView");
        wait(3);
    }
};

TEST_F(Screens, AroundTheMap) {
    game();
    engine::store().setInt("Tutor", 5);
    game().start();
    row("start-up and calendar", [&] { wait(9); });
    row("map", [&] {
        press("menu_close.png");
        waitForScene("WorldLayer");
        game().drag({1200, 400}, {100, 400}, 1);
        wait(5);
    });
    visit("savings bank", "sales_01.png", "menu_close.png");
    visit("gifts", "gift_01.png", "menu_close.png");
    visit("settings", "menu_01.png", "menu_close.png");
    visit("shop", "coin_board.png", "shop_close.png");
    visit("leaderboard", "cup_01.png", "Leaderboards_back_01.png");
    row("loading screen", [&] { travel(kLoss, 0); });
}

TEST_F(Screens, AtAMachine) {
    sitDown(kLoss);
    row("spins", [&] {
        for (int spins = 0; spins < 3; ++spins) spinToEnd();
    });
    row("pay table", [&] {
        press("menu_1.png");
        wait(1);
        game().tap(std::ranges::max(drive::look().buttons, {}, [](const auto& button) {
                       return button.name == "menu_btn.png" ? button.at.y : 0;
                   }).at);
        for (int page = 0; page < 3; ++page) {
            wait(2);
            press("Paytables_01_arrow.png");
        }
    });
    for (const auto& [name, reels] : {std::pair{"big win with coin rain", kFiveOfAKind}, {"jackpot", kJackpot}}) {
        travel(reels, 0);
        arrive();
        row(name, [&] { spinToEnd(); });
    }
}

TEST_F(Screens, InFreeSpins) {
    sitDown(kFreeSpins);
    row("free spins", [&] {
        spin();
        press("temno.png");
        waitUntil([] { return _cData->freeSpinMode; });
        wait(15);
    });
}

TEST_F(Screens, AtANewLevel) {
    sitDown(kThreeOfAKind, 0, 0, {{"stageCount", 18}, {"XP", levelXP[18]}});
    row("level-up and unlock", [&] {
        spin();
        waitForButton("LevelUp_button_01.png");
        wait(6);
    });
}

TEST_F(Screens, InATourney) {
    sitDown(kLoss, 0, 1);
    wait(178);
    row("tourney result", [&] { wait(12); });
}

TEST_F(Screens, InEveryLocation) {
    sitDown(kLoss);
    for (int location = 0; location < kLocationCount; ++location) {
        const auto named = [location](const char* screen) { return fmt::format("{} {}", screen, location + 1); };
        travel({0, 0, 0, 0, 2}, location);
        row(named("machine"), [&] {
            arrive();
            spinToEnd();
        });
        row(named("gamble"), [&] {
            press("yourwin_doublegame");
            wait(8);
        });
        travel(kBonusGame, location);
        arrive();
        spin();
        row(named("bonus game"), [&] {
            press("start_bonus_game");
            waitUntil([] { return drive::runningSceneName() != "GameControllerView"; });
            BonusPlayer(game()).playToEnd();
            press("collectfeature_button");
            wait(4);
        });
    }
}

TEST_F(Screens, Saving) {
    constexpr int kSaves = 1000;
    sitDown(kThreeOfAKind);
    for (int record = 0; record < kLuckHistoryCapacity; ++record)
        ringBufferPush(_cData->luckHistory, {record / 3.0, 35});
    std::vector<double> times;
    for (int save = 0; save < kSaves; ++save) {
        ++_cData->z_value;
        const auto start = std::chrono::steady_clock::now();
        saveLastDictionary();
        engine::store().commit();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    fmt::print("| one save | {:.2f} | {:.2f} | {:.1f} | | | |\n", times[kSaves / 2], times[kSaves * 99 / 100],
               times.back());
}

}  // namespace
