// What the lines button, the bet buttons and the menu do.

#include <algorithm>

#include "core/Audio.h"
#include "core/CommonUtiles.h"
#include "core/Effects.h"
#include "core/FacebookInterface.h"
#include "core/Globals.h"
#include "core/Random.h"
#include "core/Screen.h"
#include "core/Tables.h"
#include "engine/Engine.h"
#include "engine/store/Store.h"
#include "online/Claims.h"
#include "online/FriendLayer.h"
#include "popups/PayTable.h"
#include "popups/SettingLayer.h"
#include "reels/FieldGeometry.h"
#include "reels/GameFieldView.h"
#include "slot/GameControllerView.h"
#include "slot/SceneAssets.h"
#include "slot/hud/Layout.h"
#include "slot/hud/MenuBoard.h"

using namespace engine;

namespace {

/// A colour of any hue, bright enough to stand out against the reels.
Color randomBrightColor() {
    std::array channels{randomBelow(100), randomBelow(100), randomBelow(100)};
    const int brightest = std::ranges::max(channels);
    // Scales the draw so that its brightest channel reaches 255: draws of 49, 24 and 99 become
    // 127, 63 and 255. The added ones keep the division valid when all three draws are 0, which
    // gives white.
    const auto lift = [&](int channel) { return static_cast<std::uint8_t>(255 * (channel + 1) / (brightest + 1)); };
    return {lift(channels[0]), lift(channels[1]), lift(channels[2])};
}

// Replaces whatever the node showed before. An empty list therefore just clears it, and a repeated
// call draws the same lines in new colours.
void draw_line_patterns(DrawNode& node, std::span<const line_bet> lines) {
    const auto stroke = [&](const LinePattern& rows, Vec2 shift, float radius, Color color) {
        for (int reel = 1; reel < kReelCount; ++reel) {
            const Vec2 from = cellPosition(rows[reel - 1], reel - 1);
            node.drawSegment(from + shift, cellPosition(rows[reel], reel) + shift, radius, color);
        }
    };
    node.clear();
    // Lines that share a stretch run side by side, so that each can be followed.
    const float gap = std::min(7.0f, 48 / static_cast<float>(lines.size() + 1)) * fScaleN;
    // Centres the bundle on the cells: three lines at a gap of 7 get shifts of 7, 0 and -7, before
    // scaling. The gap starts to shrink at six lines, where 48 / 7 falls below 7.
    Vec2 shift{0, gap * (static_cast<float>(lines.size()) - 1) / 2};
    for (const line_bet& line : lines) {
        // The wider dark stroke goes down first and leaves a rim of 1.4 scaled units around the
        // coloured one.
        stroke(line.pattern(), shift, 3.4f * fScaleN, {30, 14, 6});
        stroke(line.pattern(), shift, 2 * fScaleN, randomBrightColor());
        shift.y -= gap;
    }
}

}  // namespace

// Dereferences buttons made in both `showInterfaceLayer` and `showTopLayer`, so both must have run
// before.
void GameControllerView::setButtonsEnabled(bool enabled) {
    for (const auto& button :
         {betPlusButton, betMinusButton, shopButton, linesButton, menuButton, facebookButton, spinButton}) {
        button->setEnabled(enabled);
    }
}

// The double button is not among those that `setButtonsEnabled` handles. It comes back here if
// there is still a win to double.
void GameControllerView::enableAllButtons() {
    setButtonsEnabled(true);
    if (doubleGameWin > 0) showDoubleBtn();
}

void GameControllerView::disableAllButtons() {
    setButtonsEnabled(false);
}

void GameControllerView::acknowledgeTap() {
    linePatternNode->clear();
    playEffect(Sound::ButtonTap);
}

ParticlesPtr GameControllerView::addPS(std::string_view file, Vec2 position) {
    auto particles = addChild(createAutoRemoveParticle(file), hud::kZInterface);
    particles->setPosition(position);
    particles->setScale(fScaleN);
    return particles;
}

// The new set must be chosen before the rest, since the stored index, the drawn patterns and the
// panel are all read back from `betHand`. The remainder leads from the last set to set 0.
void GameControllerView::lineAction() {
    acknowledgeTap();
    betHand->bet_set((betHand->index() + 1) % bet_hand::kSetCount);
    store().setInt(kLineSetKey, betHand->index());
    draw_line_patterns(*linePatternNode, betHand->current_lines());
    showLineSet();
}

// The index moves along the bet table while `BetSet` is held to the level's maximum. With entries
// 100 and 250 and a maximum of 200, a tap at 100 moves the index to 250 but sets the bet to 200.
// The next tap finds 250 above the maximum and returns with no change. At the table's last entry
// the bet stays put, yet the tap still goes through `betDidChange`.
void GameControllerView::bet_plusAction() {
    acknowledgeTap();
    int& index = _cData->currentBetIndex;
    if (index < kBetCount - 1) {
        const double highest = levelMaxBets[_cData->stageCount];
        if (betValues[index] >= highest) return;
        _cData->BetSet = std::min(betValues[++index], highest);
    }
    betDidChange(*betPlusButton);
}

// Mirrors `bet_plusAction`: with entries 100 and 250 and a minimum of 200, a tap at 250 moves the
// index to 100 and sets the bet to 200. The next tap returns early, as 100 is below the minimum.
void GameControllerView::bet_minusAction() {
    acknowledgeTap();
    int& index = _cData->currentBetIndex;
    if (index > 0) {
        const double lowest = levelMinBets[_cData->stageCount];
        if (betValues[index] < lowest) return;
        _cData->BetSet = std::max(betValues[--index], lowest);
    }
    betDidChange(*betMinusButton);
}

void GameControllerView::betDidChange(const MenuItem& button) {
    updateBetLabel(_cData->BetSet);
    playEffect(Sound::BetPush);
    addPS("Particles/PushBetButton.plist", button.position());

    const bool isCovered = _cData->BetSet <= _cData->z_value;
    // `BetSet` is the player's choice and `BetNow` follows it between spins. During a run `BetNow`
    // and the state stay as they are, so the run keeps the bet it began with.
    if (isBetweenSpins()) {
        _cData->BetNow = _cData->BetSet;
        updateBetIndex();
        _cData->slotState = isCovered ? SlotState::Ready : SlotState::CannotSpin;
    }
    // The glow has to be dropped first, because `startSpinOfFaithAnimation` does nothing while one
    // is held. Stopping and starting again tests the new bet against the balance.
    stopSpinOfFaithAnimation();
    if (isCovered) startSpinOfFaithAnimation();

    // Just the two bet buttons stay usable from here, so the player can go on tapping them. The
    // others wait for a later call that enables them.
    disableAllButtons();
    betPlusButton->setEnabled(true);
    betMinusButton->setEnabled(true);
    showHighBet();
}

void GameControllerView::salamanderAction() {
    if (menuBoard) return;
    acknowledgeTap();
    // `addPS` places particles at the level of the bottom controls. The menu button sits on the
    // top layer, so its burst is raised to that layer's order.
    addPS("Particles/PushSalamander.plist", menuButton->position())->setZOrder(hud::kZTopLayer);
    disableAllButtons();
    showMenu();
}

void GameControllerView::showMenu() {
    // The board must be stored before `getGiftCount` runs, as the request keeps a weak pointer to
    // it.
    menuBoard = addChild(createNode<MenuBoard>([this](MenuEntry entry) { menuAction(entry); }), hud::kZMenuBoard);
    getGiftCount();
}

void GameControllerView::menuAction(MenuEntry entry) {
    acknowledgeTap();
    switch (entry) {
        case MenuEntry::PayTable: openPayTable(); break;
        case MenuEntry::Lobby:
            CommonUtiles::logOut();
            exitGame(false);
            break;
        case MenuEntry::Inbox: addChild(FriendLayer::createLayer(), hud::kZMenuPage, hud::kZMenuPage); break;
        case MenuEntry::Friends: inviteFriends(kLoginSlotInviteMenu); break;
        case MenuEntry::Settings: addChild(SettingLayer::createLayer(), hud::kZSettings, hud::kZSettings); break;
        case MenuEntry::RateUs: CommonUtiles::showAskReview(0, *gameField); break;
        case MenuEntry::Close:
            // `menuBoard` stays set until the callback runs, so `salamanderAction` ignores taps
            // while the board is closing.
            menuBoard->close([this] {
                menuBoard = nullptr;
                enableAllButtons();
            });
            break;
    }
}

void GameControllerView::openPayTable() {
    // The table is narrower than a wide window, and the board would stand out at its right, cut by the table's
    // glow. The board stays open behind it, out of sight, until the table closes.
    const std::weak_ptr board = menuBoard;
    menuBoard->setVisible(false);
    addChild(PayTable::createTable(*this), hud::kZMenuPage)->setOnClose([board] {
        if (const auto shown = board.lock()) shown->setVisible(true);
    });
}

// The answer comes later, when the board may be gone, hence the weak pointer. An answer without a
// number is dropped, and a sum of 0 leaves the board as it is. Three gifts from the server and two
// unanswered claims show as 5.
void GameControllerView::getGiftCount() {
    fbIndex = kLoginSlotReceiveGifts;
    const std::weak_ptr board = menuBoard;
    sendNetworkRequest(Request::toServer("getGiftCount").with("userId", facebookId), [board](const Answer& answer) {
        if (!answer.flag()) return;
        const int gifts = *answer.flag() + claims::unansweredCount();
        if (const auto shown = board.lock(); shown && gifts > 0) shown->showGiftCount(gifts);
    });
}
