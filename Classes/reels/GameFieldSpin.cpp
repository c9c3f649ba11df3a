// A spin, from the hand-over of the decided field to the call back into the slot scene.

#include <algorithm>
#include <utility>

#include "core/Audio.h"
#include "core/Globals.h"
#include "core/Random.h"
#include "core/Screen.h"
#include "engine/Engine.h"
#include "reels/Anticipation.h"
#include "reels/CylinderBars.h"
#include "reels/FieldOrder.h"
#include "reels/GameFieldView.h"
#include "reels/LastWinBanner.h"
#include "reels/SlotReel.h"
#include "slot/GameControllerView.h"

using namespace engine;

// The plan is made for the whole field first, because the pre-bonus and the course of every reel
// are taken from it. Call this before beginAnimation, which starts the reels with what was
// prepared here.
void GameFieldView::setGameField(const SymbolField& field, const ReelStrips& strips, FieldMode mode) {
    hasField = true;
    fieldMode = mode;
    const SpinPlan plan = planSpin(field, mode, needShowLuckDelta);
    anticipation->preparePreBonus(plan.preBonus);
    for (int reel = 0; reel < kReelCount; ++reel) {
        SlotReel::Column result;
        // The field is stored by row and then reel, while a reel wants its own column, so the
        // indices are swapped here.
        for (int row = 0; row < kRowCount; ++row) result[row] = field[row][reel];
        reels[reel]->prepareAnimationWithDelay(result, strips[reel], plan.reels[reel], mode);
    }
}

void GameFieldView::moveAllToEndPoint() {
    for (const auto& reel : reels) reel->moveToEndPosition();
}

void GameFieldView::beginAnimation(SpinKind kind) {
    // Replaces the whole record: the fast stop becomes available again, and the symbol counts of
    // flashBonuses return to 0.
    spin = {.kind = kind};
    expectWinPictures();
    for (const auto& reel : reels) reel->beginAnimation();
    // Clearing the still cells also matters for the end of the spin, since
    // replaceReelsWithAnimationField does nothing while cells exist.
    replaceAnimationFieldWithReels();

    animateNormalLineStart();
    // The old particles are stopped before their handle is overwritten, as they could not be
    // reached through it afterwards.
    stopParticles(topSpinParticles);
    topSpinParticles = particles.addAcross(*this, "Particles/SpinTop_Overlay_1.plist", kFieldTop, kTopSpinZ);
    if (!_cData->freeSpinMode) jiggle();
}

bool GameFieldView::isAnimating() const {
    return std::ranges::any_of(reels, &SlotReel::isSpinning);
}

void GameFieldView::animateNormalLineStart() {
    startBars->reset();
    for (int reel = 0; reel < kReelCount; ++reel) {
        startBars->bar(reel).run(
            sequence(delay(static_cast<float>(reel) / 112), fadeIn(0.1f), delay(0.1f), fadeOut(0.5f)));
    }
}

void GameFieldView::jiggle() {
    const Action jolt = sequence(moveBy(0.08f, {0, -1}), moveBy(0.08f, {0, 2}), moveBy(0.08f, {0, -1}));
    // The three moves add up to zero, -1 + 2 - 1, but the final placing also corrects a node that
    // was off its home when the jolt began. The homes of the field and the background come from
    // pointSet.
    const auto joltAbout = [&](Vec2 home) { return sequence(jolt, place(home)); };
    run(joltAbout(homes.field));
    overlay->run(joltAbout(winSize.center()));
    if (const NodePtr background = sceneBackground()) background->run(joltAbout(homes.background));
}

bool GameFieldView::stopAnimation() {
    // The flag is set by the first call, even if no reel is turning any more, and stays set until
    // beginAnimation.
    if (std::exchange(spin.fastStopDone, true)) return false;
    stopParticles(topSpinParticles);
    if (isAnimating()) {
        for (const auto& reel : reels) reel->stopAnimation();
        anticipation->endPreBonus();
        playEffect(Sound::ReelStop);
    }
    return true;
}

void GameFieldView::bounceAnimationBeginsReel(int reel) {
    const bool quick = reels[reel]->isQuickStopping();
    // A quick stop stays silent here, because stopAnimation plays one stop sound for all the reels
    // together.
    if (!quick) {
        playEffect(Sound::ReelStop);
        flashBonuses(reel);
    }
    const bool hurried = quick || fieldMode == FieldMode::FreeSpin;
    after(hurried ? 0.03f : 0.05f, [this, reel, hurried] {
        const Vec2 foot(getReelXPos(reel), kFieldBottom * winSize.height);
        particles.addPSystemName(*this, "Particles/Reelboom1.plist", foot, kReelBurstZ, hurried ? 0.4f : 0.3f);
    });
}

// Counts on from reel to reel, so it has to run once for each reel of a spin. The reels to come
// are taken as one symbol each: if 3 were needed, a first symbol on reel 2 of 0 to 4 would flash
// (1 + 2), but one on reel 3 would not (1 + 1).
void GameFieldView::flashBonuses(int reel) {
    const int reelsToCome = kReelCount - 1 - reel;
    for (int row = 0; row < kRowCount; ++row) {
        const int symbol = reels[reel]->getSymbolInAnimationSequence(row);
        if (symbol != kPlaySymbolFreeSpin && symbol != kPlaySymbolBonus) continue;
        int& seen = symbol == kPlaySymbolBonus ? spin.bonusSymbolsSeen : spin.freeSpinSymbolsSeen;
        const bool canStartFeature = ++seen + reelsToCome >= SlotMachine::kFeatureSymbols;
        if (canStartFeature) reels[reel]->flashResultSymbol(row);
    }
}

void GameFieldView::stopAnimationReel(int reel) {
    stopParticles(topSpinParticles);
    // Called as a reel reports its stop. When none is left spinning, this was the last one,
    // whatever its position.
    if (isAnimating()) {
        anticipation->reelDidStop(reel);
    } else {
        lastReelDidStop();
    }
    lastWinBanner->hideLastWin();
}

void GameFieldView::lastReelDidStop() {
    // Must come first: the presentations that follow work on the still cells, which are built here
    // from the stopped reels.
    replaceReelsWithAnimationField();
    anticipation->spinDidEnd(holdsFeature(kPlaySymbolFreeSpin) || holdsFeature(kPlaySymbolBonus));
    if (_cData->spinResult.bonusLevel > 0) playEffect(Sound::FeatureWin);
    const bool bigWin = _cData->spinWin >= SlotMachine::kBigWin * _cData->BetNow;
    // A big win is not held back by the short pause that other results get.
    after(bigWin ? 0 : 0.14f, [this] { stopAnimationReelAction(); });
}

void GameFieldView::stopAnimationReelAction() {
    // Taking the kind makes sure that a spin is booked and reported once. A repeated call finds
    // None and returns.
    const SpinKind kind = std::exchange(spin.kind, SpinKind::None);
    if (kind == SpinKind::None) return;
    if (kind == SpinKind::FreeSpin) {
        // A free spin is booked before the scene hears that the reels have stopped.
        slotScene().bookFreeSpin();
        animateSpinEnded();
    }
    slotScene().allReelsDidStops();
}

void GameFieldView::animateSpinEnded() {
    const bool fromTheRight = randomUnit() > 0.5;
    for (int step = 0; step < kReelCount; ++step) {
        // The direction is drawn anew on each call. From the right, step 0 takes the last bar, and
        // with five reels the final bar starts 4/24 s, about 0.17 s, after the first.
        Sprite& bar = endBars->bar(fromTheRight ? kReelCount - 1 - step : step);
        bar.stopAllActions();
        bar.run(sequence(delay(static_cast<float>(step) / 24), fadeTo(0.3f, 128), fadeOut(0.6f)));
    }
}
