// The course of a gamble: loading, the rounds, the sum counter and the end.

#include "lucky/LuckyChallenge.h"

#include "core/Audio.h"
#include "core/Effects.h"
#include "core/Globals.h"
#include "core/LocationAssets.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "core/SavedState.h"
#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "lucky/HistoryStrip.h"
#include "reels/GameFieldView.h"

using namespace engine;

namespace {

constexpr int kGambleZ = 100;
constexpr float kFadeInSeconds = 0.3f;
constexpr float touchDelay = 0.3f;
constexpr float kCountSeconds = 1;
constexpr int kLastVoice = 6;
constexpr std::string_view kCountTimer = "count";

}  // namespace

LuckyChallenge::LuckyChallenge(std::string prefix, std::vector<std::string> sheets)
    : sceneScaleX(winSize.width / kScenerySize.width),
      sceneScaleY(winSize.height / kScenerySize.height),
      sceneScale(std::min(sceneScaleX, sceneScaleY)),
      namePrefix(std::move(prefix)),
      _sheets(std::move(sheets)) {}

void LuckyChallenge::initWithSumm(double stake, lrHistoryType& history, Node& parent) {
    _gamble.emplace(stake, history);
    // From the tap on, the machine is shown still, as it was then: the frames that wait for the gamble's pictures,
    // and the fades in and out, then show that picture instead of drawing the machine's win anew. It lies beside
    // the layer, since a layer that waits for its pictures is not drawn.
    underlayEnd = UnderlayEnd::create(UnderlayEnd::Beneath::Still);
    parent.addChild(underlayEnd, kGambleZ);
    parent.addChild(shared_from_this(), kGambleZ);
    // No tap may reach the slot scene, not even one on a disabled object.
    addAt(*this, MenuItem::area(winSize), winSize.center(), 1, INT_MIN);
    if (!loadAssets()) {
        backToGameEndAction();
        return;
    }
    textureCache().loadAsync("LuckyChallenge.png", [weak = weakAs<LuckyChallenge>()](const TexturePtr& texture) {
        const auto self = weak.lock();
        if (!self || !self->parent()) return;
        texture ? self->continueLoadAndAnimate() : self->backToGameEndAction();
    });
}

bool LuckyChallenge::loadAssets() {
    for (const std::string& sheet : _sheets) {
        if (!LocationAddSpriteFramesWithFile(luckGameAssetPath(sheet))) return false;
    }
    background = stretchedOverWindow(LocationLoadSprite(luckGameAssetPath(namePrefix + "_back.jpg")));
    background->setOpacity(0);
    addChild(background, kBackgroundZ);
    return background->hasPicture() && frameCache().addSheet("LuckyChallenge.plist");
}

void LuckyChallenge::onCleanup() {
    if (underlayEnd) underlayEnd->removeFromParent();
    for (const std::string& sheet : _sheets) LocationRemoveSpriteFramesWithFile(luckGameAssetPath(sheet));
    textureCache().remove(luckGameAssetPath(namePrefix + "_back.jpg"));
}

void LuckyChallenge::continueLoadAndAnimate() {
    makePanel();
    makeCTA();
    background->run(fadeIn(kFadeInSeconds));
    layOut();
    after(kFadeInSeconds, [this] {
        // Opaque now, the background hides the machine, which is then not drawn at all.
        underlayEnd->setVisible(false);
        beginAnimations();
    });
}

void LuckyChallenge::beginAnimations() {
    const Action slideIn = easeExponentialInOut(moveBy(0.3f, {0, -panelHeight()}));
    topPanel->run(sequence(slideIn, call([this] { beginFirstRound(); })));
}

void LuckyChallenge::beginFirstRound() {
    // The collect button is live while the panel is still on its way.
    if (!gamble().isPlayersTurn()) return;
    const float stripSeconds = HistoryStrip::kSecondsPerIcon * static_cast<float>(lastWonLabel->iconCount());
    lastWonLabel->beginAnimationAction1();
    for (const Side side : kSides) animateObject(side, Pose::Closed, stripSeconds);
    reShowCTA(stripSeconds + 0.2f);
    scheduleOnce(kHintTimer, stripSeconds + 1, [this] { beginCTAAnimation(); });
    after(stripSeconds / 2, [this] {
        if (!gamble().isPlayersTurn()) return;
        enableControls(true);
        playNextRound();
    });
}

void LuckyChallenge::enableControls(bool enabled) {
    for (const MenuItemPtr& control : {leftObject, rightObject, backItem}) control->setEnabled(enabled);
}

void LuckyChallenge::playNextRound() {
    playEffect(Sound::LuckyRoundStart);
    int voice = 0;
    do {
        voice = randomRounded(kLastVoice);
    } while (voice == lastRoundVoice);
    lastRoundVoice = voice;
    playEffect(Sound::IslandOoh1 + voice);
}

void LuckyChallenge::animateTouch(Side side) {
    if (!_gamble->pick(side)) return;
    // Decided now, whatever the animations show: a game stopped before the end hands back this and no other sum, and
    // finds the prize's side in the history, which the strip shows only at the reveal.
    _cData->gambleSumm = gamble().owed();
    saveLastDictionary();
    enableControls(false);
    animateTouch1(side);
    unschedule(kHintTimer);
    chooseDisapear();
    after(touchDelay, [this, side] { after(animateObject(side, Pose::Open, 0), [this] { animateTouchAction1(); }); });
}

float LuckyChallenge::animateObject(Side side, Pose pose, float wait) {
    objectOn(side).run(sequence(delay(wait), fadeTo(kObjectSeconds, pose == Pose::Open ? 0 : kOpaque)));
    return wait + kObjectSeconds;
}

void LuckyChallenge::animateTouchAction1() {
    lastWonLabel->addHistory(gamble().history());
    const MenuItem& picked = objectOn(gamble().pickedSide());
    if (gamble().state() == Gamble::State::Won) {
        animateCoinAt(picked.position());
    } else {
        playEffect(Sound::LuckyNegativeTap);
        animateFrog({picked.position(), picked.contentSize()});
    }
}

void LuckyChallenge::animateCoinAtAction3() {
    const double before = gamble().summ();
    _gamble->settle();
    countWinFrom(before, gamble().summ());
    showMoneyParticle(kCountSeconds);
    if (gamble().hasNextRound()) {
        after(1.8f, [this] { animateCoinAtAction4(); });
    } else {
        playEffect(Sound::Yes);
        animateObject(gamble().pickedSide(), Pose::Closed, 0);
        after(kCountSeconds, [this] { backToGameEnd(); });
    }
}

void LuckyChallenge::animateCoinAtAction4() {
    const float closing = animateObject(gamble().pickedSide(), Pose::Closed, 0);
    animateCTAAndNextRoud(closing);
    after(closing + 0.2f, [this] {
        _gamble->beginNextRound();
        enableControls(true);
    });
    showRound();
}

void LuckyChallenge::countDownLoss() {
    const double before = gamble().summ();
    _gamble->settle();
    countWinFrom(before, 0);
}

void LuckyChallenge::countWinFrom(double from, double to) {
    countCurrent = from;
    countTarget = to;
    countStep = (to - from) / (kCountSeconds * kTicksPerSecond);
    schedule(kCountTimer, 0, [this] { countWin(); });
}

void LuckyChallenge::countWin() {
    const bool arrives = std::abs(countTarget - countCurrent) <= std::abs(countStep);
    countCurrent = arrives ? countTarget : countCurrent + countStep;
    playEffect(Sound::PayoutMoney);
    summLabel->setText(formatMoney(countCurrent));
    if (!arrives) return;
    unschedule(kCountTimer);
    if (gamble().state() == Gamble::State::Lost) backToGameEnd();
}

void LuckyChallenge::backAction() {
    if (!gamble().isPlayersTurn()) return;
    playEffect(Sound::ButtonTap);
    addAt(*backItem, createAutoRemoveParticle("Particles/PauseLeaveButtonPress.plist"),
          backItem->contentSize().center(), 1, kEffectZ);
    backToGameEnd();
}

void LuckyChallenge::backToGameEnd() {
    if (!_gamble->end()) return;
    enableControls(false);
    cascadeOpacityThroughout();
    if (underlayEnd) underlayEnd->setVisible(true);
    run(sequence(fadeOut(0.5f), call([this] { backToGameEndAction(); })));
}

void LuckyChallenge::backToGameEndAction() {
    // Invisible by now, the layer stays a moment longer to catch the taps that were meant for it.
    run(sequence(delay(0.3f), removeSelf()));
    if (const auto field = GameFieldView::sharedFieldView()) field->completeAction(gamble().summ());
}
