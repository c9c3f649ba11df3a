// What the player and the scene start on a field at rest: a spin, the gamble and the start of a new level.

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/SavedState.h"
#include "core/Screen.h"
#include "engine/Engine.h"
#include "lucky/LuckyChallenge.h"
#include "reels/GameFieldView.h"
#include "slot/GameControllerView.h"

using namespace engine;

namespace {

// These two are children of the slot scene.
constexpr int kGambleBannerZ = 20;
constexpr int kConfettiZ = 100;

/// From level 6 on, after every second level-up, a player who has never bought waits for the pop-up to give the
/// controls back, a moment after the confetti.
bool controlsWaitForLevelUp() {
    return _cData->stageCount > 4 && _cData->stageCount % 2 == 1 && !isRich;
}

}  // namespace

void GameFieldView::stopIdleAnimation(FieldAction action, const std::shared_ptr<CoinRain>& rain) {
    stopIdle();
    GameControllerView& scene = slotScene();
    scene.disableAllButtons();
    // It serves for the fast stop and to cut a show short, but has no business under the gamble.
    scene.spinButton->setEnabled(action != FieldAction::DoubleUp);

    switch (action) {
        case FieldAction::StopOnly: break;
        case FieldAction::Spin:
            scene.isSpinning = false;
            scene.spinButtonPress();
            break;
        case FieldAction::DoubleUp: beginGamble(); break;
        case FieldAction::WonLines: showWonLines(rain); break;
        case FieldAction::JackpotLines:
            scene.isSpinning = false;
            showJackpotLines();
            break;
        case FieldAction::LevelStart: beginLevelStart(); break;
    }
}

void GameFieldView::beginGamble() {
    GameControllerView& scene = slotScene();

    playEffect(Sound::LuckyChallenge);
    scene.fadeMusicToLuckChallenge();

    const double stake = scene.doubleGameWin;
    gamble = {.creditsBeforeGamble = _cData->z_value, .stake = stake};
    _cData->z_value -= stake;
    scene.updatePalyer(0);
    _cData->luckSpent = stake;
    _cData->wasDoubleGame = true;
    _cData->gambleStake = _cData->gambleSumm = stake;
    saveLastDictionary();
    LuckyChallenge::openForLocation(stake, scene);
}

void GameFieldView::completeAction(double sum) {
    GameControllerView& scene = slotScene();
    scene.hideDoubleBtn();
    beginIdleAnimation();
    scene.fadeMusicToMain();

    gainCredits(sum);
    _cData->gambleStake = _cData->gambleSumm = 0;
    // Taking a fractional stake out and putting it back need not give the same number. A whole coin more is no such
    // error, but a purchase that was completed meanwhile.
    const bool unchanged = sum == gamble.stake && std::abs(_cData->z_value - gamble.creditsBeforeGamble) < 1;
    if (unchanged) _cData->z_value = gamble.creditsBeforeGamble;
    addCreditScore(sum);
    scene.updatePalyer(0);
    scene.addToLuck(sum);

    if (sum < gamble.stake) {
        needShowLuckDelta = false;
        scene.updateTotalNow();
    } else if (sum > gamble.stake) {
        scene.addTotalWithAnimations(sum - gamble.stake);
        playEffect(Sound::PayoutMoney);
        needShowLuckDelta = true;
        showGambleGain(sum);
    }

    scene.gambleDidEnd();
    scene.checkAndShowCreditsOver();
    scene.reFadeMainMusicIfNeededInteval();
    saveLastDictionary();
}

void GameFieldView::showGambleGain(double sum) {
    const SpritePtr banner = slotScene().addChild(Sprite::fromFrame("afterlucky-main"), kGambleBannerZ);
    const Size size = banner->contentSize();
    banner->setScale(fScaleN);
    banner->setPosition(winSize.center());

    const LabelPtr amount = banner->addChild(Label::bitmap("fonts/scoreSmall1.fnt", fmt::format("{:1.0f}$", sum)));
    amount->setScale(0.5f * fScaleN);
    amount->setMaxWidth(0.55f * size.width / amount->scaleX());
    amount->setPosition(size.at(0.62f, 0.35f));

    frameCache().addSheet("LuckyChallenge.plist");
    const SpritePtr medal = Sprite::fromFrame(fmt::format("lucky_medal_x{}", roundToInt(sum / gamble.stake)));
    medal->setScale(0.4f);
    medal->setPosition(size.at(0.18f, 0.55f));
    banner->addChild(medal, 1);

    banner->setCascadeOpacity(true);
    banner->setOpacity(0);
    banner->run(sequence(fadeIn(0.2f), delay(2), fadeOut(0.2f), removeSelf()));
}

void GameFieldView::levelStartAnimationCompletion() {
    stopIdleAnimation(FieldAction::LevelStart);
}

void GameFieldView::beginLevelStart() {
    playEffect(Sound::LevelStartFeathers);
    // The spin button is live by now, and a run that it has started needs its cells.
    if (isBetweenSpins()) replaceAnimationFieldWithReels();
    run(sequence(delay(0.4f), call([this] { addConfetty(); }), delay(1.7f), call([this] { stopIdleAction3(); })));
}

void GameFieldView::addConfetty() {
    playEffect(Sound::Confetti);
    particles.add(slotScene(), "Particles/KonfettiLeft.plist", winSize.at(0.015f, 0.98f), kConfettiZ);
    particles.add(slotScene(), "Particles/KonfettiRight.plist", winSize.at(0.985f, 0.98f), kConfettiZ);
    particles.add(slotScene(), "Particles/StarBurst_Center.plist", winSize.center(), kConfettiZ);
}

void GameFieldView::stopIdleAction3() {
    // A run that has started meanwhile gives the controls back itself, and its bet must not change before then.
    if (!isBetweenSpins()) return;
    replaceReelsWithAnimationField();
    if (!controlsWaitForLevelUp()) slotScene().enableAllButtons();
    beginIdleAnimation();
}
