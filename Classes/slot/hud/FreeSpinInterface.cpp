/*
 * Builds the free-spin display, slides it in from below the window and then lights its spin
 * button. `init` keeps the labels and the button for the later calls, and `lightUp` keeps its
 * glows so that `leave` can switch them off. The spins left and the bet are read from the shared
 * game data, while the total won is handed in by the caller.
 */
#include "slot/hud/FreeSpinInterface.h"

#include "core/GameData.h"
#include "core/Numbers.h"
#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "slot/hud/Layout.h"
#include "slot/hud/LevelGauge.h"

using namespace engine;

namespace {

/// The win panel takes the place of the credits and the lines.
constexpr float kWinColumn = 0.425f;
constexpr float kCounterScale = 0.62f;

}  // namespace

bool FreeSpinInterface::init(float levelPercentage, MenuItem::Callback spinAction) {
    hud::addConsole(*this, "free_console.png");
    freeLevelPanel = LevelGauge::addTo(*this);
    freeLevelPanel->setPercentage(levelPercentage);

    currentWinPanel = hud::addPanel(*this, "CurrentWin.png", kWinColumn);
    const Vec2 winCentre{currentWinPanel->contentSize().width / 2, 64};
    totalWinLabel = hud::addFigure(*currentWinPanel, "fonts/scoreBig1.fnt", 0.74f, winCentre, 440);
    showTotalWin(0);
    addBetPanel();

    freeSpinButton = addChild(makeButton("FreeSpins_1.png", "FreeSpins_2.png", std::move(spinAction)), 1);
    hud::standOnBottom(*freeSpinButton, hud::kSpinColumn);
    // Stays off during the slide, until `lightUp` switches it on.
    freeSpinButton->setEnabled(false);
    const Vec2 counterCentre = freeSpinButton->contentSize().at(0.5f, 0.38f);
    freeSpinCounterLabel = hud::addFigure(*freeSpinButton, "fonts/fsi_kounter.fnt", kCounterScale, counterCentre, 200);
    freeSpinCounterLabel->setText(std::to_string(_cData->freeSpinCount));

    // Starts lower by the height of the win panel, which stands on the bottom edge and so begins
    // just outside the window.
    setPositionY(-currentWinPanel->boundingBox().size.height);
    run(sequence(easeExponentialOut(moveTo(0.4f, {0, 0})), delay(0.1f), call([this] { lightUp(); })));
    return true;
}

void FreeSpinInterface::addBetPanel() {
    const auto panel = hud::addPanel(*this, "bet_01.png", hud::kBetColumn);
    hud::addBetFigure(*panel)->setText(formatMoney(_cData->BetNow));
    hud::placeBesideBetPanel(*addChild(Sprite::fromFrame("bet_button_03.png")), *panel, -1);
    hud::placeBesideBetPanel(*addChild(Sprite::fromFrame("bet_button_04.png")), *panel, 1);
}

void FreeSpinInterface::lightUp() {
    const auto buttonGlow = freeSpinButton->addChild(ParticleSystem::create("Particles/fsi_blue_over.plist"), 10);
    buttonGlow->setPosition(freeSpinButton->contentSize().center());
    const auto bottomGlow = addChild(ParticleSystem::create("Particles/fsi_middlebottom.plist"), 10);
    bottomGlow->setPosition(freeSpinButton->position().x, -15 * fScaleN);
    bottomGlow->setScale(hud::pictureScale());
    glows = {buttonGlow, bottomGlow};
    freeSpinButton->setEnabled(true);
}

void FreeSpinInterface::showTotalWin(double total) {
    totalWinLabel->setText(formatMoney(total));
}

void FreeSpinInterface::decrementFreeSpinCounter() {
    // Nothing is subtracted here: the label takes `freeSpinCount` as it stands, so the count must
    // be changed before this call.
    freeSpinCounterLabel->setText(std::to_string(_cData->freeSpinCount));
    // Ends on the scale that `init` gave the label, so that repeated bounces leave its size
    // unchanged.
    freeSpinCounterLabel->run(sequence(scaleTo(0.2f, 0.05f), scaleTo(0.2f, kCounterScale)));
}

void FreeSpinInterface::leave() {
    freeSpinButton->setEnabled(false);
    for (const auto& glow : glows) glow->stopEmitting();
    // Undoes the slide of `init`, so the win panel is just out of sight when the node goes.
    run(sequence(moveBy(kLeaveSeconds, {0, -currentWinPanel->boundingBox().size.height}), removeSelf()));
}
