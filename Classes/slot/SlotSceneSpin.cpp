// The spin cycle: from a press of the spin button, through the reels' run, back to the ready state.

#include <algorithm>
#include <array>

#include "core/Audio.h"
#include "core/Globals.h"
#include "core/Random.h"
#include "core/SavedState.h"
#include "engine/Engine.h"
#include "reels/GameFieldView.h"
#include "slot/GameControllerView.h"
#include "slot/PlayModes.h"
#include "slot/hud/Layout.h"

using namespace engine;

namespace {

constexpr std::string_view kAutoSpinTimer = "autoSpin";
constexpr float kAutoSpinPauseSeconds = 1;

/// At the last stage of these level indexes, the count of spins toward the next review prompt starts over.
constexpr std::array kReviewLevels{3, 7, 12, 19, 26, 32, 38, 44, 52, 60, 70};

// Moves lastRateCount up to the present spin count. With stageCount 7 and stageNextCount 1 it does
// so; with stageCount 8, or any other stageNextCount, nothing changes.
void postponeReviewPrompt() {
    const bool isReviewLevel = std::ranges::count(kReviewLevels, _cData->stageCount) > 0;
    if (isReviewLevel && _cData->stageNextCount == 1) lastRateCount = _cData->spinCount;
}

}  // namespace

void GameControllerView::spinAction() {
    // A press by hand ends auto spin first, which also drops a spin still waiting on its timer.
    if (autoSpinMode) setAutoSpin(false);
    spinStart();
}

void GameControllerView::autoSpinAction() {
    setAutoSpin(!autoSpinMode);
    spinStart();
}

void GameControllerView::setAutoSpin(bool on) {
    autoSpinMode = on;
    spinButton->setNormalImage(on ? Sprite::fromFile("auto_spin.png") : Sprite::fromFrame("spin_01.png"));
    // Without this a spin scheduled a moment earlier would still start after auto spin was
    // switched off.
    if (!on) cancelPendingAutoSpin();
}

void GameControllerView::showAutoSpinStopped() {
    setAutoSpin(false);
}

// Schedules a single spin, not a repeating one. The end of that run or of a gamble comes back here
// for the next, so auto spin halts by itself once the state is no longer Ready.
void GameControllerView::scheduleAutoSpin() {
    if (!autoSpinMode || _cData->slotState != SlotState::Ready) return;
    scheduleOnce(kAutoSpinTimer, kAutoSpinPauseSeconds, [this] { spinStart(); });
}

void GameControllerView::cancelPendingAutoSpin() {
    unschedule(kAutoSpinTimer);
}

void GameControllerView::spinStart() {
    // One flag covers the reels, the win shows and the gamble; while it is set, a press or a timer
    // does nothing.
    if (isSpinning) return;
    linePatternNode->clear();
    // The state alone may be out of date, since credits can have come in after the last run. Only
    // when they are still below the bet does the shop open; otherwise checkNoMoney turns the state
    // back to Ready.
    if (_cData->slotState == SlotState::CannotSpin && _cData->z_value < _cData->BetNow) {
        gotoShop();
        return;
    }
    reseedRandom();
    isSpinning = true;
    gameField->stopIdleAnimation(FieldAction::Spin);
}

// One press can mean three things: cut a win show short, stop running reels, or begin a run. It
// returns false only when it found reels running with no stop requested yet.
bool GameControllerView::spinButtonPress() {
    linePatternNode->clear();
    // Comes before the test for Ready below, so a player who has credits again can start a run
    // with this same press.
    checkNoMoney();
    if (gameField->winShowRunning() && !gameField->winShowAborted()) {
        gameField->abortWinAnimation();
        isSpinning = true;
        // The count-up is cut off with the show, so the label jumps to the total it was heading
        // for.
        setTotalLabelTo(totalAfterWin(), true);
    }

    const bool isRunning = _cData->slotState == SlotState::Running || _cData->slotState == SlotState::FreeSpinRunning;
    if (isRunning && !_cData->reelsStopRequested) {
        // The request is recorded only if the field accepts the stop, so a refused one can be
        // tried again with the next press.
        if (gameField->stopAnimation()) isSpinning = _cData->reelsStopRequested = true;
        return false;
    }
    if (_cData->slotState == SlotState::Ready) beginRun();
    return true;
}

void GameControllerView::checkNoMoney() {
    if (_cData->slotState != SlotState::CannotSpin) return;
    if (_cData->z_value >= _cData->BetNow) {
        _cData->slotState = SlotState::Ready;
    } else {
        playEffect(Sound::NoMoneyAtAll);
    }
}

void GameControllerView::beginRun() {
    // A run begun by hand within the auto spin pause would otherwise be followed by the timer's
    // own start.
    cancelPendingAutoSpin();
    hideDoubleBtn();
    // The last win can no longer be gambled once a new run begins.
    doubleGameWin = 0;
    // The result is kept until the waiting animations are stopped, which has to happen for a
    // refused run as well.
    const bool accepted = runPrepare();
    stopWaitingAnimation();
    stopSpinOfFaithAnimation();
    if (!accepted) {
        playEffect(Sound::NoMoneyAtAll);
        enableAllButtons();
        return;
    }
    orbFlightFromFieldPos(spinButton->position(), 1, 0.7f);
    addPS("Particles/SpinOfFaithUnder2.plist", spinButton->position())->setZOrder(hud::kZInterface - 1);
    putDataAndAnimate();
}

void GameControllerView::putDataAndAnimate() {
    _cData->slotState = SlotState::Running;
    beforeSpinCleanUp();
    showStoredField();
    playNomalRiskyOrFaith();
    earnRiskXP();
    gameField->beginAnimation(SpinKind::Ordinary);
    needShowLuckDelta = false;
}

void GameControllerView::playNomalRiskyOrFaith() {
    // The two tests are independent: a high-stakes spin with twoXSpinFlag at 0 plays both sounds.
    if (_cData->twoXSpinFlag == 0) playEffect(Sound::StartSpin1);
    if (isHighStakesSpin()) playEffect(_cData->riskySpin ? Sound::SpinOfFaith : Sound::RiskySpin);
}

void GameControllerView::allReelsDidStops() {
    isSpinning = false;
    // True means there are won lines to present, and the run then continues from their show.
    if (bookStoppedRun()) {
        presentWonLines();
        return;
    }
    isSpinning = true;
    const double pot = _cData->BetNow * moneypotMultiplier;
    // Called with no lines, just for the scatter cells and the pot. If it returns true, the
    // animation leads on to continueDidStop itself; if false, there is nothing to wait for and the
    // call below does it.
    if (gameField->beginPreWinAnimation(_cData->scatterMarks, pot, {}, AfterPreWin::ContinueDidStop)) return;
    isSpinning = false;
    continueDidStop();
}

void GameControllerView::continueDidStop() {
    if (_cData->slotState == SlotState::FreeSpinRunning) {
        // The free spin is booked in full by now, down to the experience of its orbs; a stop from here on goes on
        // with the next one.
        saveLastDictionary();
        continueFreeSpins();
        return;
    }
    // Other states, such as a big win's shake, are not the end of a run and must not settle it.
    if (_cData->slotState != SlotState::Running) return;

    // At most one follow-up is taken, in this order: jackpot, bonus game, bonus spins. The run is
    // closed here only if none of them applies.
    if (checkForJackPotspinsAndPrepareSpin()) {
        isSpinning = true;
        finalizeJackpot();
    } else if (_cData->bonusGameSumm > 0) {
        bonusGameBegin();
    } else if (!bonusSpinStage()) {
        finalStage();
    }
}

void GameControllerView::finalStage() {
    isSpinning = false;
    finalizeRun();
    switchToStageZero(true);
    // Saved last, when the credits are settled and the run is cleared.
    saveLastDictionary();
}

void GameControllerView::switchToStageZero(bool afterRun) {
    enableAllButtons();
    settleCredits();
    // Free spins and jackpots show their total themselves, so the ordinary win banner would repeat
    // it. This is read before clearRun, as is the win the banner shows.
    const bool hasOwnBanner = _cData->freeSpinsWin != 0 || _cData->freeSpinCount != 0 || _cData->jackpotCount != 0;
    if (afterRun && !hasOwnBanner) showLastWinIfNeeded();
    if (_cData->slotState == SlotState::Ready) {
        startWaitingAnimation();
        startSpinOfFaithAnimation();
    }
    clearRun();
    // With afterRun false the scene is only made ready: no level-up, no shop offer, no auto spin.
    if (!afterRun) return;

    // A level-up takes precedence, so its window and the shop offer never open together.
    if (!checkStageAndShowLevelUp()) checkAndShowCreditsOver();
    postponeReviewPrompt();
    // A result held back during the run opens now, and auto spin goes on only if none is due.
    if (!showResultIfDue()) scheduleAutoSpin();
}
