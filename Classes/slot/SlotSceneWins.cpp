// Handing a win to the reel field for its show, and offering it to the double-up gamble.

#include "core/Audio.h"
#include "core/CoinRain.h"
#include "core/Effects.h"
#include "core/Globals.h"
#include "core/Random.h"
#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "reels/GameFieldView.h"
#include "slot/GameControllerView.h"
#include "slot/PlayModes.h"
#include "slot/hud/Layout.h"

using namespace engine;

namespace {

/// In bets.
constexpr double kSureShakeWin = 10;

constexpr double kChanceOfNoShake = 0.01;
constexpr float kShakeCycleSeconds = 0.8f;
constexpr int kShakeCycles = 2;
/// Outside free spins a win rains this many times the coins.
constexpr double kOrdinaryRainFactor = 3;
constexpr std::string_view kFreeSpinBannerTimer = "freeSpinBanner";

bool isFreeSpin() {
    return _cData->slotState == SlotState::FreeSpinRunning;
}

double winInBets() {
    return _cData->spinWin / _cData->BetNow;
}

/// Whether the last run left something that has not been gambled yet.
bool hasWinToGamble() {
    const bool hasWin = _cData->lastLinesResult > 0 || _cData->bonusGameSumm > 0 || _cData->freeSpinsWin > 0;
    return hasWin && !_cData->wasDoubleGame;
}

}  // namespace

void GameControllerView::presentWonLines() {
    const bool shakes =
        !isFreeSpin() && winInBets() >= kBigWin && (winInBets() >= kSureShakeWin || randomUnit() > kChanceOfNoShake);
    if (!shakes) {
        animateWonLines();
        return;
    }
    gs = std::exchange(_cData->slotState, SlotState::BigWinShake);
    isSpinning = true;
    gameField->flipAllWildsOnAnimaionFieldWithWonLines(wonLines);
    gameField->beginShakeAnimationTime(kShakeCycleSeconds, kShakeCycles);
}

void GameControllerView::animateWonLines() {
    if (!wonLines.empty()) {
        gameField->beginWinSparkUp();
        if ((_cData->freeSpinCount == 0 || !isFreeSpin()) && winInBets() >= kBigWin) fadeMusicToPayouts();
    }
    _cData->prevSlotState = _cData->slotState;
    isSpinning = true;
    if (isFreeSpin()) scheduleOnce(kFreeSpinBannerTimer, 1.5f, [this] { showLastWinIfNeeded(); });

    const double pot = _cData->BetNow * moneypotMultiplier;
    if (!gameField->beginPreWinAnimation(_cData->scatterMarks, pot, wonLines, AfterPreWin::AnimateWonLines)) {
        animateWonLinesDo();
    }
}

void GameControllerView::flushFreeSpinBanner() {
    // Left to its timer, the banner of a short show would give away the win of the next free spin.
    if (!isScheduled(kFreeSpinBannerTimer)) return;
    unschedule(kFreeSpinBannerTimer);
    if (makeBonusSpin()) showLastWinIfNeeded();
}

void GameControllerView::animateWonLinesDo() {
    after(0.3f, [this] { isSpinning = false; });

    const bool isFree = _cData->freeSpinMode;
    const double ratio = isFree ? calcPaylinesResult(wonLines) / _cData->BetNow : winInBets();
    std::shared_ptr<CoinRain> rain;
    if (ratio >= 1) {
        rain = addChild(CoinRain::initWithRatio(isFree ? ratio : ratio * kOrdinaryRainFactor));
        if (isFree) rain->setRunning(true);
    }
    gameField->stopIdleAnimation(FieldAction::WonLines, rain);
}

void GameControllerView::animateMoneyForScatter() {
    playEffect(Sound::PayoutMoney);
    countTotalLabelAdd(_cData->BetNow * moneypotMultiplier * _cData->spinResult.scatterPairs, 0.65f);
}

void GameControllerView::showCombo(int streak, bool bigWin, int multiple) {
    gameField->makeComboAnimationX(streak, bigWin, multiple);
}

void GameControllerView::showLastWinIfNeeded() {
    const auto showBanner = [this](double win) {
        gameField->showLastWin(wonLines, win, _cData->BetNow, _cData->twoXSpinFlag != 0, _cData->riskySpin);
    };
    needShowLuckDelta = false;
    if (isFreeSpin()) {
        // What the spin adds to the series: past the series' upper bound, a win adds nothing.
        const double win = freeSpinGain;
        if (win > kBigWin * _cData->BetNow && _cData->freeBonusSpinsGamesCount > 0) showBanner(win);
    } else if (_cData->spinWin > 0 && !wonLines.empty() && _cData->bonusGameSumm == 0 && _cData->freeSpinsWin == 0) {
        showBanner(_cData->spinWin);
        _cData->prevXP = _cData->XP;
        needShowLuckDelta = true;
    } else {
        gameField->beginIdleAnimation();
    }
    if (!showDoubleBtnIfNeeded()) hideDoubleBtn();
    gameField->animateSpinEnded();
}

bool GameControllerView::showDoubleBtnIfNeeded() {
    if (!isBetweenSpins() || !hasWinToGamble()) {
        doubleGameWin = 0;
        return false;
    }
    doubleGameWin = _cData->bonusGameSumm > 0  ? _cData->bonusGameSumm
                    : _cData->freeSpinsWin > 0 ? _cData->freeSpinsWin
                                               : _cData->spinWin;
    showDoubleBtn();
    return true;
}

void GameControllerView::showDoubleBtn() {
    if (doubleButton || !isBetweenSpins() || !hasWinToGamble()) return;
    const auto button = makeButton("yourwin_doublegame", [this] { doubleAction(); });
    doubleButton = topMenu->addChild(button, 100);
    doubleButton->setScale(fScaleN);
    doubleButton->setPosition(winSize.at(1, 1) - doubleButton->boundingBox().size.center());
    doubleButton->setOpacity(0);
    doubleButton->run(fadeIn(0.2f));
    doubleButton->run(repeatForever(
        sequence(easeSineInOut(scaleTo(0.45f, 0.92f * fScaleN)), easeSineInOut(scaleTo(0.45f, fScaleN)))));
}

void GameControllerView::hideDoubleBtn() {
    if (doubleButton) std::exchange(doubleButton, nullptr)->removeFromParent();
}

void GameControllerView::doubleAction() {
    acknowledgeTap();
    if (_cData->wasDoubleGame || doubleGameWin == 0 || isSpinning) return;
    // The menu would lie over the gamble, and its way to the lobby would cost the stake.
    if (menuBoard) return;
    doubleButton->addChild(createAutoRemoveParticle("Particles/Tap_DoubleGame.plist"))
        ->setPosition(doubleButton->contentSize().at(0.5f, 0.55f));
    disableAllButtons();
    cancelPendingAutoSpin();
    gambleOpen = isSpinning = true;
    gameField->stopIdleAnimation(FieldAction::DoubleUp);
}

void GameControllerView::gambleDidEnd() {
    gambleOpen = isSpinning = false;
    // The gamble has changed the credits since the run ended, and with them perhaps the answer to "can I spin?".
    _cData->slotState = _cData->BetNow <= _cData->z_value ? SlotState::Ready : SlotState::CannotSpin;
    enableAllButtons();
    if (!showResultIfDue()) scheduleAutoSpin();
}
