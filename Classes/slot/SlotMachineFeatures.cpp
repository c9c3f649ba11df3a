// What the three features pay: the jackpot field, the bonus game and free spins.

#include <algorithm>

#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "slot/PlayModes.h"
#include "slot/SlotMachine.h"

namespace {

constexpr int kBonusGameXP = 2000;
constexpr int kXPPerBonusLevel = 1000;
/// A jackpot puts off a feature scheduled for the same spin by fewer spins than this.
constexpr int kPostponeRange = 15;
constexpr int kUnscheduled = -1;

/// A feature pays from half to one and a half times its base.
double heldNear(double base, double win) {
    return std::min(std::max(win, 0.5 * base), 1.5 * base);
}

void postponeIfDue(int& schedule) {
    if (schedule == _cData->currentSpin) addSaturated(schedule, saturatedInt(randomUnit() * kPostponeRange));
}

}  // namespace

double SlotMachine::featureBase(double multiplier) const {
    const double base = _cData->BetNow * multiplier;
    if (!bonusGamesBet) return base;
    return playedLines() > 0 ? base / playedLines() : 0;
}

void SlotMachine::creditTriggerWin() {
    if (_cData->spinWin > 0) creditSpinWin();
    _cData->spinWin = 0;
    updateTotalNow();
}

bool SlotMachine::checkForJackPotspinsAndPrepareSpin() const {
    return _cData->jackpotCount > 0;
}

void SlotMachine::finalizeJackpot() {
    const int symbols = saturatedInt(_cData->jackpotCount);
    if (symbols < kFeatureSymbols) {
        endJackpot();
        return;
    }
    holdReelsByJackPots();
    for (auto& row : currentField()) {
        for (int reel = 0; reel < kReelCount; ++reel) {
            if (_cData->heldReels[reel]) row[reel] = kPlaySymbolJoker;
        }
    }
    _cData->heldReels.fill(false);
    _cData->scatterMarks.fill(kNoPair);

    spinState& run = _cData->spinResult;
    run = {.totalWin = run.totalWin, .bet = run.bet, .twoXFlag = run.twoXFlag, .scatterPairs = run.scatterPairs};
    const double base = featureBase(distribution->payouts()->multiplier(kPlaySymbolJackpot, symbols));
    const double win = heldNear(base, calcResult(currentField()));
    linesWin = win;
    _cData->spinWin += win;
    // The jackpot field pays the run's money pot a second time.
    _cData->spinWin += run.scatterPairs * _cData->BetNow * moneypotMultiplier;
    showJackpotField(win);
}

void SlotMachine::holdReelsByJackPots() {
    for (int reel = 0; reel < kReelCount; ++reel) _cData->heldReels[reel] = checkSymbol(kPlaySymbolJackpot, reel);
}

void SlotMachine::addJackpotCombo(double jackpotWin) {
    const double share = checkKillStreak(jackpotWin, true);
    _cData->spinWin += _cData->BetNow * share;
}

void SlotMachine::endJackpot() {
    postponeIfDue(_cData->nextScheduledBonusGame);
    postponeIfDue(_cData->nextScheduledBonusSpin);
    _cData->killStreakCount = 0;
    restoreToDefaultConfigIfNeeded();
    finalStage();
}

void SlotMachine::enterBonusGame() {
    creditTriggerWin();
    addSaturated(_cData->bonusGamesCount, 1);
    addXP(kXPPerBonusLevel * _cData->spinResult.bonusLevel + kBonusGameXP);
    _cData->slotState = SlotState::BonusGame;
}

bool SlotMachine::enterFreeSpins() {
    if (!checkBonusSpins()) return false;
    if (_cData->slotState == SlotState::BonusGame) {
        addToLuck(_cData->bonusGameSumm);
        addCredits(_cData->bonusGameSumm);
        _cData->bonusGameSumm = 0;
    }
    creditTriggerWin();
    addSaturated(_cData->freeBonusSpinsGamesCount, 1);
    _cData->slotState = SlotState::FreeSpinsStarting;
    _cData->freeSpinMode = true;
    return true;
}

bool SlotMachine::checkBonusSpins() {
    if (_cData->freeSpinCount < 1) return false;
    _cData->killStreakCount = 0;
    _cData->nextScheduledBonusSpin = kUnscheduled;
    switchToFreeSpinConfigIfNedded();
    _cData->freeSpinSeed = clockSeed();
    _cData->freeSpinsWin = 0;
    _cData->prevResult = _cData->spinWin;
    return true;
}

bool SlotMachine::makeBonusSpin() const {
    return _cData->freeSpinCount > 0;
}

SymbolField SlotMachine::drawFreeSpin() {
    // Each free spin is drawn from the seed that the one before left it, so that one which a stop interrupts is drawn
    // again the same.
    seedRandom(_cData->freeSpinSeed);
    _cData->freeSpinSeed = static_cast<std::uint32_t>(sideRandom());
    _cData->reelsStopRequested = false;
    _cData->twoXSpinFlag = 0;
    bscr = oneRunWithBet(_cData->BetNow, 0);
    _cData->slotState = SlotState::FreeSpinRunning;

    // The reels stop on the free-spin symbols that were counted as jokers, and on the location's own scatter.
    SymbolField shown = currentField();
    for (const FieldCell& cell : freeSpinCells) shown[cell.row][cell.reel] = kPlaySymbolFreeSpin;
    for (const FieldCell cell : kAllCells) {
        if (_cData->scatterMarks[cell.index()] == kPairFirst) shown[cell.row][cell.reel] = kPlaySymbolScatter;
    }
    if (freeSpinCells.empty()) currentField() = shown;
    return shown;
}

void SlotMachine::bookFreeSpin() {
    ksr = checkKillStreak(bscr, true);
    const double shownBefore = freeSpinsShown(_cData->freeSpinsWin);
    _cData->freeSpinsWin += _cData->BetNow * ksr + bscr;
    freeSpinGain = freeSpinsShown(_cData->freeSpinsWin) - shownBefore;
    --_cData->freeSpinCount;
    _cData->prevResult = bscr;
}

double SlotMachine::freeSpinsPay(double won) const {
    const double factor = distribution->payouts()->find(kPlaySymbolFreeSpin, _cData->freeSpinTriggerCount).value_or(1);
    return heldNear(featureBase(factor * kFreeSpinsAwarded), won * factor);
}

double SlotMachine::freeSpinsShown(double won) const {
    return std::min(won, freeSpinsPay(won));
}

double SlotMachine::finishFreeSpins() {
    _cData->freeSpinsWin = freeSpinsPay(_cData->freeSpinsWin);
    // Bonus symbols in a free spin start no game, so the prize drawn for them is not paid.
    _cData->bonusGameSumm = 0;
    if (finalizeBonusSpins()) needShowLuckDelta = true;
    updateTotalNow();
    return _cData->freeSpinsWin;
}

bool SlotMachine::finalizeBonusSpins() {
    rescheduleApart(scheduleBonusSpin);
    _cData->killStreakCount = 0;
    restoreToDefaultConfigIfNeeded();
    _cData->freeSpinMode = false;
    return _cData->freeSpinsWin > 0;
}
