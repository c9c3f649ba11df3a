/*
 * Plays through the game's screens, with the stages in named rows and looks at chosen moments.
 * sitDown(), or travel() followed by arrive(), brings the player to a machine on given reels.
 * Whatever is pressed or waited for outside a row stays out of it, so moving a wait across a row's
 * edge changes what the row covers.
 */
#include "tests/support/ScreensTour.h"

#include <fmt/core.h>

#include "core/GameData.h"
#include "core/Tables.h"
#include "engine/store/Store.h"
#include "tests/support/BonusPlayer.h"

void ScreensTour::visit(const std::string& name, const char* open, const char* close) {
    row(name, [&] {
        press(open);
        wait(5);
        look(name);
        wait(1);
        press(close);
        wait(2);
    });
}

// Returns without checking that the machine stands, so the journey can itself be a row; arrive()
// does the waiting for the scene.
void ScreensTour::travel(const Reels& reels, int location, int mode) {
    useReels(reels);
    game().enter(location, mode);
    wait(15);
}

void ScreensTour::arrive() {
    waitForScene("GameControllerView");
    wait(3);
}

void ScreensTour::aroundTheMap() {
    game();
    engine::store().setInt("Tutor", 5);
    // Journey's own start() would wait out the loading and intro screens before the first row
    // began.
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
    // The shop lies over the map.
    row("map at rest", [&] { wait(4); });
    press("coin_board.png");
    wait(3);
    row("shop at rest", [&] { wait(4); });
    press("shop_close.png");
    wait(2);
    row("loading screen", [&] { travel(kLoss, 0); });
}

void ScreensTour::atAMachine() {
    sitDown(kLoss);
    row("spins", [&] {
        for (int spins = 0; spins < 3; ++spins) spinToEnd();
    });
    row("machine at rest", [&] { wait(4); });
    row("pay table", [&] {
        press("menu_1.png");
        wait(1);
        // Several buttons can share this name, so the one with the greatest y is taken; buttons of
        // other names score 0.
        game().tap(std::ranges::max(drive::look().buttons, {}, [](const auto& button) {
                       return button.name == "menu_btn.png" ? button.at.y : 0;
                   }).at);
        // Each page is looked at about 0.25 s and 2 s after it is opened.
        for (int page = 0; page < 3; ++page) {
            wait(0.25);
            look(fmt::format("pay table, page {} at 0.25 s", page + 1));
            wait(1.75);
            look(fmt::format("pay table, page {}", page + 1));
            press("Paytables_01_arrow.png");
        }
    });
    wait(1);
    row("pay table at rest", [&] { wait(4); });
    for (const auto& [name, reels] : {std::pair{"big win with coin rain", kFiveOfAKind}, {"jackpot", kJackpot}}) {
        travel(reels, 0);
        arrive();
        row(name, [&] {
            spin();
            for (const int seconds : {3, 6}) {
                if (!looksAtMotion()) break;
                wait(3);
                look(fmt::format("{} at {} s", name, seconds));
            }
            waitForRest();
        });
    }
}

void ScreensTour::inFreeSpins() {
    sitDown(kFreeSpins);
    row("free spins", [&] {
        spin();
        press("temno.png");
        waitUntil([] { return _cData->freeSpinMode; });
        wait(15);
        look("free spins");
    });
}

void ScreensTour::atANewLevel() {
    // The experience already stands at the table's entry for stage 18, so a single spin has to
    // bring the level-up.
    sitDown(kThreeOfAKind, 0, 0, {{"stageCount", 18}, {"XP", levelXP[18]}});
    row("level-up and unlock", [&] {
        spin();
        waitForButton("LevelUp_button_01.png");
        wait(6);
        look("level-up and unlock");
    });
}

void ScreensTour::inATourney() {
    sitDown(kLoss, 0, 1);
    // Runs most of the time down outside the row, whose own 12 s then reach 190 s in all; a
    // shorter wait could miss the result.
    wait(178);
    row("tourney result", [&] {
        wait(12);
        look("tourney result");
    });
}

void ScreensTour::inEveryLocation() {
    sitDown(kLoss);
    for (int location = 0; location < kLocationCount; ++location) {
        const auto named = [location](const char* screen) { return fmt::format("{} {}", screen, location + 1); };
        // These stops have to give a win, as the gamble below is opened from it.
        travel({0, 0, 0, 0, 2}, location);
        row(named("machine"), [&] {
            arrive();
            look(named("machine"));
            spinToEnd();
        });
        row(named("gamble opening"), [&] {
            press("yourwin_doublegame");
            // The looks come about 0.2 s and, with the next row's wait, 4 s after the press.
            wait(0.2);
            look(named("gamble fading in"));
            wait(0.3);
        });
        row(named("gamble"), [&] {
            wait(3.5);
            look(named("gamble"));
            wait(4);
        });
        travel(kBonusGame, location);
        arrive();
        spin();
        row(named("bonus game"), [&] {
            press("start_bonus_game");
            // The bonus game has a scene of its own, so leaving the machine's scene marks its
            // start.
            waitUntil([] { return drive::runningSceneName() != "GameControllerView"; });
            if (looksAtMotion()) {
                wait(3);
                look(named("bonus game"));
            }
            // Has to be played to its end before the collect button can be pressed.
            BonusPlayer(game()).playToEnd();
            press("collectfeature_button");
            wait(4);
        });
    }
}
