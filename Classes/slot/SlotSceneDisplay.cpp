// Building the heads-up display: the controls along the bottom edge, the room along the top, and the chat.

#include <algorithm>

#include "core/Audio.h"
#include "core/Globals.h"
#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "online/ChatBoard.h"
#include "online/Player.h"
#include "slot/GameControllerView.h"
#include "slot/hud/Layout.h"
#include "slot/hud/LevelGauge.h"
#include "slot/hud/TourneyClock.h"

using namespace engine;

namespace {

// Shared by hiding and restoring the controls, so that either can tell that a slide is still under
// way.
constexpr int kSlideTag = 1;
constexpr float kSlideSeconds = 0.15f;

// Along the top edge, as fractions of the window's width.
constexpr float kSeatStep = 0.13f;
constexpr float kFacebookColumn = 0.79f;
constexpr float kMenuColumn = 0.87f;

/// What a seat badge needs beside the next, in its own pixels. A narrow window shrinks the badges to keep it.
constexpr float kBadgeWidth = 268;

/// How much larger the top row is drawn in a low window, where it would be too small to read.
float topRowEnlargement() {
    // Heights under 480 count as 480, so the factor ends at 640 / 480 / 1.1, about 1.21. From
    // about 582 upwards the quotient is below 1 and the row keeps its normal size.
    return std::max(1.0f, 640 / std::max(winSize.height, 480.0f) / 1.1f);
}

/// A button with no look of its own, over a part of a panel.
MenuItemPtr makeHitArea(std::string name, Size size, MenuItem::Callback action) {
    auto area = MenuItem::area(size, std::move(action));
    area->setName(std::move(name));
    area->setScale(hud::pictureScale());
    return area;
}

}  // namespace

// The layer and `spinMenu` come first because the panel builders add their pictures and buttons to
// them. `betHand` must exist too, as the lines panel shows its set at once.
void GameControllerView::showInterfaceLayer() {
    interfaceLayer = addChild(Layer::create(), hud::kZInterface);
    spinMenu = interfaceLayer->addChild(Menu::create(), 30);
    hud::addConsole(*interfaceLayer, "console.png");
    levelGauge = LevelGauge::addTo(*interfaceLayer);
    addCreditsPanel();
    addLinesPanel();
    addBetPanel();

    spinButton = spinMenu->addChild(makeButton("spin_01.png", "spin_button_01.png", [this] { spinAction(); }));
    spinButton->setHoldAction([this] { autoSpinAction(); });
    hud::standOnBottom(*spinButton, hud::kSpinColumn);
}

void GameControllerView::addCreditsPanel() {
    const auto panel = hud::addPanel(*interfaceLayer, "Credits_01.png", hud::kCreditsColumn);
    const Size size = panel->contentSize();
    creditsLabel = hud::addFigure(*panel, "fonts/scoreBig1.fnt", 0.66f, {size.width / 2 - 2, 64}, 244);

    // Covers just the right part of the credits panel. The button belongs to the menu and not to
    // the panel, so its place is converted from the panel's coordinates to those of the layer.
    shopButton = spinMenu->addChild(makeHitArea("coin_btn.png", {130, size.height}, [this] { gotoShop(); }));
    shopButton->setPosition(panel->toParent().apply({size.width - 60, size.height / 2}));
}

void GameControllerView::addLinesPanel() {
    const auto panel = hud::addPanel(*interfaceLayer, "linest_01.png", hud::kLinesColumn);
    const Size size = panel->contentSize();
    linesLabel = hud::addFigure(*panel, "fonts/scoreSmall1.fnt", 0.74f, {size.width / 2, 78}, 120);
    for (int set = 0; set < bet_hand::kSetCount; ++set) {
        lineSetIndicators.push_back(panel->addChild(Sprite::create()));
        // Spreads the marks evenly about the panel's middle: sets 0 to 3 fall at -42, -14, 14 and
        // 42. A different number of sets would need another value than 1.5 to stay centred.
        lineSetIndicators.back()->setPosition(size.width / 2 + 28 * (set - 1.5), 38);
    }
    showLineSet();

    linesButton = spinMenu->addChild(makeHitArea("linest_01.png", size, [this] { lineAction(); }));
    linesButton->setPosition(panel->position());
    // The hit area draws nothing itself, so the panel below it is tinted to show the press.
    linesButton->setSelectionHandler([panel](bool down) { panel->setColor(down ? hud::kPressedTint : kWhite); });
}

// Needs the label and one indicator for each set, which is why `addLinesPanel` calls it after its
// loop. `lineAction` calls it again whenever the set changes.
void GameControllerView::showLineSet() {
    linesLabel->setText(std::to_string(betHand->number_of_played_lines()));
    for (int set = 0; set < bet_hand::kSetCount; ++set) {
        lineSetIndicators[set]->setFrame(set == betHand->index() ? "linest_03.png" : "linest_02.png");
    }
}

void GameControllerView::addBetPanel() {
    const auto panel = hud::addPanel(*interfaceLayer, "bet_01.png", hud::kBetColumn);
    betLabel = hud::addBetFigure(*panel);
    // Shown by `updateBetLabel` when the bet equals the level's maximum.
    maxBetCap = panel->addChild(Sprite::fromFrame("potolok"));
    maxBetCap->setPosition(panel->contentSize().width / 2, 126);

    betMinusButton = makeButton("bet_button_01.png", [this] { bet_minusAction(); });
    betPlusButton = makeButton("bet_button_02.png", [this] { bet_plusAction(); });
    hud::placeBesideBetPanel(*spinMenu->addChild(betMinusButton), *panel, -1);
    hud::placeBesideBetPanel(*spinMenu->addChild(betPlusButton), *panel, 1);
}

void GameControllerView::hideMainInterfaceLayer() {
    // A call during a slide is dropped, not queued, whichever direction that slide has. Callers
    // that need both must leave `kSlideSeconds` between them.
    if (interfaceLayer->isRunningAction(kSlideTag)) return;
    const Vec2 outOfView{0, -1.2f * spinButton->boundingBox().size.height};
    interfaceLayer->run(sequence(easeExponentialIn(moveTo(kSlideSeconds, outOfView)), hide()), kSlideTag);
}

void GameControllerView::restoreMainInterfaceLayer() {
    if (interfaceLayer->isRunningAction(kSlideTag)) return;
    // The layer was hidden at the end of the slide out, so it has to be shown before it moves. Its
    // resting place is the origin.
    interfaceLayer->run(sequence(show(), easeExponentialOut(moveTo(kSlideSeconds, {0, 0}))), kSlideTag);
}

void GameControllerView::showTopLayer() {
    topLayer = addChild(Layer::create(), hud::kZTopLayer);
    hud::addTopBeam(*topLayer);
    topMenu = topLayer->addChild(Menu::create(), 31);

    const float enlargement = topRowEnlargement();
    // Two players sit twice as far apart as the players in a fuller room.
    const float step = enlargement * kSeatStep * (pCount == 2 ? 2 : 1);
    // Puts slightly less than half of the free width on the left. Five seats at a step of 0.13
    // take 0.6565 of the width, so the first stands at about 0.155 and the last at about 0.675,
    // clear of the button at 0.79.
    const float firstColumn = (1 - static_cast<float>(pCount) * step * 1.01f) * 0.45f;
    // The second value is the scale at which a badge just fills its step. With a step of 0.13, a
    // window 1000 wide and a picture scale of 0.5, that is 130 / 134, or about 0.97.
    const float badgeScale = std::min(enlargement, step * winSize.width / (kBadgeWidth * hud::pictureScale()));
    for (int seat = 0; seat < pCount; ++seat) {
        players.push_back(topLayer->addChild(Player::createPlayer()));
        hud::hangFromTop(*players.back(), firstColumn + static_cast<float>(seat) * step, badgeScale);
    }
    resetPlayers();

    // Moves the two buttons to the right as the row grows. At the largest enlargement the spread
    // is about 1.06, which takes the columns from 0.79 and 0.87 to about 0.84 and 0.925.
    const float spread = std::max(1.0f, enlargement / 1.14f);
    facebookButton = topMenu->addChild(makeButton("fb_btn1.png", "fb_btn2.png", [this] { onFacebookClick(); }));
    hud::hangFromTop(*facebookButton, kFacebookColumn * spread);
    menuButton = topMenu->addChild(makeButton("menu_1.png", "menu_2.png", [this] { salamanderAction(); }));
    hud::hangFromTop(*menuButton, kMenuColumn * spread);
}

void GameControllerView::showChatLayer() {
    chatBoard = addChild(ChatBoard::createBoard(), hud::kZChat);
}

// The first call creates the clock in place of the Facebook button, and later calls just change
// the time. `showTopLayer` must have run, since both the layer and the button's position are used.
void GameControllerView::showClock(int seconds) {
    if (!clockSprite) {
        playEffect("sound/useweapon.mp3");
        facebookButton->setVisible(false);
        clockSprite = topLayer->addChild(createNode<TourneyClock>());
        hud::hangFromTop(*clockSprite, facebookButton->position().x / winSize.width);
    }
    clockSprite->showSeconds(seconds);
}
