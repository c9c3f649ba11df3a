/*
 * Steers the game towards a goal in small rounds: look at the screen, do one thing, wait a moment,
 * look again. The public methods hand `pursue` a step that reports whether the goal is reached,
 * and `clearTheWay` goes before that step in every round, so a step runs only when nothing is left
 * to answer or close. No plan is kept between rounds; each one starts from what the screen shows
 * then. `gamble` alone works without `pursue`.
 */
#include "tests/support/SensiblePlayer.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/GameData.h"
#include "engine/app/Clock.h"
#include "engine/scene/Director.h"
#include "slot/hud/MenuBoard.h"
#include "tests/support/BonusPlayer.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Json.h"

using drive::Look;

namespace {

/// Room for a bonus game, two series of free spins, a tourney's result and the road into a location.
constexpr int kPatienceSeconds = 600;
constexpr double kGlanceSeconds = 0.25;

/// The buttons that answer or close something, the more specific ones first.
constexpr std::string_view kWaysOn[]{"askreview-later.png",
                                     "multiwindow_btn_green",
                                     "multiwindow_btn_blue",
                                     "collectfeature_button",
                                     "start_bonus_game",
                                     "LevelUp_button_01.png",
                                     "lucky_top",
                                     "credits_btn.png",
                                     "tutorial_header_close",
                                     "PopUp_01_button_01.png",
                                     "Daily bonus_die_02.png",
                                     "Fast level Up_Collect_01.png",
                                     "shop_close.png",
                                     "Leaderboards_back_01.png",
                                     "menu_close.png",
                                     "temno.png"};

// Matches the whole name and keeps the order in which the driver lists the buttons, which
// `goToMap` relies on.
std::vector<Look::Button> buttonsNamed(std::string_view name) {
    std::vector<Look::Button> buttons = drive::reachableButtons();
    std::erase_if(buttons, [name](const Look::Button& button) { return button.name != name; });
    return buttons;
}

bool canReach(std::string_view name) {
    return !buttonsNamed(name).empty();
}

bool isOn(std::string_view scene) {
    return drive::runningSceneName() == scene && !engine::director().isChangingScene();
}

bool isAtRestingMachine() {
    // A machine that cannot spin for lack of credits must count as resting too, or `spin` would
    // never get as far as buying coins.
    const bool atRest = _cData->slotState == SlotState::Ready || _cData->slotState == SlotState::CannotSpin;
    return atRest && isOn("GameControllerView") && canReach("menu_1.png");
}

}  // namespace

void SensiblePlayer::goToMap() {
    pursue("the map", [this] {
        if (isOn("WorldLayer")) return canReach("cup_01.png");
        // The menu is opened and used within one step, since `clearTheWay` would close it in the
        // next round by its "menu_close.png".
        if (isAtRestingMachine() && tap("menu_1.png")) {
            game.wait(1);
            // The entries come last to first.
            const auto entries = buttonsNamed("menu_btn.png");
            // Until the full number of entries can be reached, an index from the back could hit
            // the wrong one. Counting from the back undoes the reversed order: of five entries,
            // `rbegin()[1]` is `entries[3]`.
            if (std::ssize(entries) == static_cast<int>(MenuEntry::Close)) {
                game.tap(entries.rbegin()[static_cast<int>(MenuEntry::Lobby)].at);
            }
        }
        return false;
    });
}

void SensiblePlayer::goToMachine() {
    pursue("a machine", [this] { return approachMachine(); });
}

void SensiblePlayer::spin() {
    pursue("a spin", [this] {
        if (!approachMachine()) return false;
        // The purchase is not taken for granted: the next rounds close the shop, compare the
        // credits again and buy once more if they still fall short.
        if (_cData->z_value < _cData->BetSet) {
            buyCoins();
            return false;
        }
        const int spinsBefore = _cData->spinCount;
        // A tap that started nothing leaves `spinCount` as it was, and the step is tried again.
        return tap("spin_01.png") && _cData->spinCount > spinsBefore;
    });
}

// Does nothing when no double-up is offered. Collecting is left to the next `pursue`, where
// `clearTheWay` taps "lucky_top"; that is why the picks below pass over this button. A round that
// finds nothing to pick still uses up one of `picks`.
void SensiblePlayer::gamble(int picks) {
    if (!tap("yourwin_doublegame")) return;
    for (; picks > 0; --picks) {
        game.wait(6);
        // What there is to pick is named after the location's gamble.
        for (const Look::Button& button : drive::reachableButtons()) {
            if (!button.name.starts_with("lucky") || button.name == "lucky_top") continue;
            game.tap(button.at);
            break;
        }
    }
}

void SensiblePlayer::pursue(std::string_view goal, const std::function<bool()>& advance) {
    const std::int64_t deadline = engine::clock().seconds() + kPatienceSeconds;
    // The order matters: as long as `clearTheWay` has found something to do, `advance` is not
    // called. The deadline is tested only after a fruitless round, so a goal already reached
    // succeeds without waiting.
    while (clearTheWay() || !advance()) {
        if (engine::clock().seconds() > deadline) {
            throw std::runtime_error(
                fmt::format("no way to {} from {}", goal, drive::printJson(drive::execute(game, "look"))));
        }
        game.wait(kGlanceSeconds);
    }
}

bool SensiblePlayer::clearTheWay() {
    // Reports work to do without touching anything, which keeps the goal's step from tapping while
    // the scenes change.
    if (engine::director().isChangingScene()) return true;
    if (drive::runningSceneName().starts_with("BonusGame")) {
        BonusPlayer(game).playToEnd();
        return true;
    }
    const std::vector<Look::Button> buttons = drive::reachableButtons();
    // The outer loop runs over the names, so their order in `kWaysOn` decides which button is
    // tapped, not the order on the screen. One tap per call is enough, because it may change what
    // can be reached.
    for (const std::string_view name : kWaysOn) {
        const auto button = std::ranges::find(buttons, name, &Look::Button::name);
        if (button == buttons.end()) continue;
        game.tap(button->at);
        return true;
    }
    // An open chat lies over the controls.
    return canReach("str_bg.png") && tap("chat_btn.png");
}

bool SensiblePlayer::approachMachine() {
    // If no machine can be tapped, the map is pulled right by 0.4 of the window's width, from 300
    // to 700 in a window 1000 wide, to bring what lies further left into view. A later round then
    // tries again.
    if (isOn("WorldLayer") && !tap("casual_01.png")) {
        const engine::Size window = engine::director().winSize();
        game.drag(window.at(0.3f, 0.4f), window.at(0.7f, 0.4f), 0.3);
        game.wait(1);
    }
    // Automatic spinning would keep the machine from coming to rest. The button is missing when it
    // is off, and then this does nothing.
    if (isOn("GameControllerView")) tap("auto_spin.png");
    return isAtRestingMachine();
}

// True means that the button was there and was tapped, not that the tap had an effect.
bool SensiblePlayer::tap(std::string_view button) {
    const auto buttons = buttonsNamed(button);
    if (!buttons.empty()) game.tap(buttons.front().at);
    return !buttons.empty();
}

void SensiblePlayer::buyCoins() {
    if (!tap("coin_btn.png")) return;
    game.wait(2);
    // The shop stays open here; `clearTheWay` closes it in a later round.
    tap("shop_item6.png");
}
