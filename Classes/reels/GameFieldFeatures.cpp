// The way into free spins and into the bonus game.

#include <utility>

#include "core/Audio.h"
#include "core/LocationAssets.h"
#include "core/Screen.h"
#include "core/VyxMaskedSprite.h"
#include "engine/Engine.h"
#include "popups/FreeSpinsWait.h"
#include "reels/AnimationField.h"
#include "reels/CylinderBars.h"
#include "reels/DecidedField.h"
#include "reels/GameFieldView.h"
#include "reels/WinLinesShow.h"
#include "slot/GameControllerView.h"

using namespace engine;

namespace {

/// The big picture's width on the 1152 x 784 window.
constexpr float kBigPictureWidth = 180;
constexpr int kBigPictureZ = 12;
constexpr float kDismissSeconds = 0.8f;

}  // namespace

// With enough free-spin symbols on the field the pictures rise first, and FreeSpinsWait follows
// after 0.5 + 3 + 0.3 = 3.8 s; otherwise it follows after 0.5 + 0.3 = 0.8 s.
void GameFieldView::showBigSpinNumber(int spins) {
    bigSpinCount = spins;
    bigSpinEndPending = true;
    playEffect(Sound::FreeSpinsBells);
    // Free spins that had to wait behind a jackpot start from a field without their symbols.
    if (holdsFeature(kPlaySymbolFreeSpin)) {
        after(0.5f, [this] { animateBigSpinSprites(); });
    } else {
        after(0.5f, [this] { showBigSpinBanner(); });
    }
}

void GameFieldView::animateBigSpinSprites() {
    for (int reel = 0; reel < kReelCount && animationField->hasCells(); ++reel) {
        if (isReel(reel, kPlaySymbolFreeSpin) > 0) raiseBigSpinSprite(reel);
    }
    // A picture takes 2 s to rise, one of delay and one of growth, so it stands still for a second
    // before the banner.
    after(3, [this] { showBigSpinBanner(); });
}

// Expects at least one free-spin symbol on the reel, which animateBigSpinSprites checks: the
// picture grows out of the last matching row, and without a match it would start from a default
// position.
void GameFieldView::raiseBigSpinSprite(int reel) {
    Vec2 lowestSymbol;
    for (int row = 0; row < kRowCount; ++row) {
        const FieldCell cell{row, reel};
        animationField->halt(cell);
        animationField->sprite(cell).run(fadeOut(1));
        if (decidedSymbol(cell) != kPlaySymbolFreeSpin) continue;
        animationField->sprite(cell).run(scaleTo(1, 0.05f));
        lowestSymbol = cellPosition(cell);
    }

    const SpritePtr picture = LocationLoadSprite(locationAssetPath("Normal_Objects_Freespins_Big.png"));
    if (!picture->hasPicture()) return;
    // A picture 360 wide gets 180 / 360 = 0.5 of realN, so its size on screen does not depend on
    // the size of the file.
    const float scale = realN * kBigPictureWidth / picture->contentSize().width;
    picture->setPosition(lowestSymbol);
    picture->setScale(0.005f * scale);
    picture->setOpacity(0);
    picture->run(
        sequence(delay(1), spawn(fadeIn(1), scaleTo(1, scale), moveTo(1, {getReelXPos(reel), winSize.height / 2}))));
    // The animation field owns the picture. Only a weak pointer is kept, so dismissBigSpinSprites
    // can pass over reels that raised none.
    bigSpinSprites[reel] = animationField->addChild(picture, kBigPictureZ);
}

void GameFieldView::showBigSpinBanner() {
    GameControllerView& scene = slotScene();
    scene.disableAllButtons();
    scene.hideDoubleBtn();
    switchToInversed();
    after(0.3f, [this] { FreeSpinsWait::initWithNumSpins(bigSpinCount, slotScene()); });
}

void GameFieldView::dismissBigSpinSprites() {
    for (const FieldCell cell : animationField->cells()) {
        // The free-spin cells were shrunk to 0.05 when the pictures rose, so the scale has to be
        // restored as well as the opacity.
        animationField->sprite(cell).setScale(realN);
        animationField->fadeCell(cell, kDismissSeconds, kOpaque);
    }
    for (const auto& raised : bigSpinSprites) {
        if (const SpritePtr picture = raised.lock()) picture->run(sequence(fadeOut(kDismissSeconds), removeSelf()));
    }
}

void GameFieldView::invokeBigSpinEndBlock() {
    // Taking the flag makes a second call, or one without a preceding showBigSpinNumber, do
    // nothing.
    if (!std::exchange(bigSpinEndPending, false)) return;
    slotScene().switchToFreeSpinInterface();
    slotScene().bonusSpinBegins();
}

void GameFieldView::switchToInversed() {
    setCylinderPicture("Inversion_Background_Cylinder.png");
    slotScene().xfadeBackgroundToInversion();
}

void GameFieldView::switchToNormal() {
    setCylinderPicture("Normal_Background_Cylinder.png");
    slotScene().xfadeBackgroundToNormal();
}

void GameFieldView::startBonusGameAnimations() {
    playEffect(Sound::BonusGame);
    fieldClip->removeFromParent();
    overlay->run(fadeOut(0.5f));
    animationField->setVisible(false);
    winShow->setVisible(false);
    for (const auto& bars : {endBars, startBars, wonBars, preBonusBars}) bars->setVisible(false);
}
