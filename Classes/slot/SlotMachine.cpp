// The books of a spin: taking the bet, crediting the win, experience and levels.

#include "slot/SlotMachine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/Tables.h"

namespace {

constexpr int kRiskyXPPerLevel = 10;
constexpr int kHighStakesXPPerLevel = 5;
/// A new player's runs are counted this far, which is past the last scripted one.
constexpr int kCountedRuns = 50;

constexpr int kXPPerJackpotSymbol = 100;
constexpr int kJackpotXP = 198;
constexpr int kNearJackpotXP = 20;
constexpr int kMilestoneLevels = 100;
constexpr int kMilestoneXP = 10000;

// Rounds up, except that less than one credit becomes none: 12.2 gives 13, but 0.4 gives 0.
double wholeCredits(double credits) {
    return credits < 1 ? std::floor(credits) : std::ceil(credits);
}

/// What one unit of progress is worth: less at every level, unless the bet is near the level's highest.
double progressFactor() {
    // At level 30 a small bet gives 0.6, while the level's highest bet gives 1. From level 80 on,
    // the floor of 0.1 holds for small bets.
    return std::max({0.1, 0.9 - 0.01 * playerLevel(), _cData->BetNow / levelMaxBets[_cData->stageCount]});
}

}  // namespace

SlotMachine::SlotMachine()
    : distribution(std::make_shared<velmor_distribution>()), betHand(std::make_shared<bet_hand>()) {}

void SlotMachine::loadLocation(const engine::ValueMap& list) {
    distribution->load_from_dictionary(list);
    betHand->load_lines(*distribution->lines());
    bet_hand::load_playmodes(list);
    // Copied last, when the lines are loaded. After this, a run takes over only the selected index
    // from `betHand`.
    runHand = *betHand;
}

bool SlotMachine::runPrepare() {
    _cData->wasDoubleGame = false;
    _cData->twoXSpinFlag = 0;
    _cData->BetNow = _cData->BetSet;
    updateBetIndex();
    if (!checkStart()) {
        _cData->slotState = SlotState::CannotSpin;
        _cData->riskySpin = false;
        return false;
    }
    // Must come before `prepareResultOrdinary`, which takes the bet out of the credits that the
    // share is measured against.
    _cData->riskySpin = _cData->BetNow > kSpinOfFaithShare * _cData->z_value;
    _cData->reelsStopRequested = false;
    prepareResultOrdinary();
    if (gameCount < kCountedRuns) ++gameCount;
    return true;
}

// Lifts a bet below the level's minimum, in both `BetNow` and `BetSet`. The index moves only on an
// exact match in `betValues`; for any other bet the previous index stays.
void SlotMachine::updateBetIndex() {
    const double lowest = levelMinBets[_cData->stageCount];
    if (_cData->BetNow < lowest) _cData->BetNow = _cData->BetSet = lowest;
    const int index = betIndexOf(_cData->BetNow);
    if (betValues[index] == _cData->BetNow) _cData->currentBetIndex = index;
}

// Takes the bet and draws the outcome, but leaves the win in `spinWin`; the credits get it only
// through `creditSpinWin`.
void SlotMachine::prepareResultOrdinary() {
    const double bet = _cData->BetNow;
    _cData->z_value -= bet;
    addSessionStat(kStatCoinsBet, bet);
    addSaturated(_cData->LizardBank, bet * lizardBankPercent(_cData->LizardBank) / 100);
    addSaturated(_cData->betStats[std::to_string(saturatedInt(bet))], 1);
    updatePalyer(0);
    updateTotalNow();
    gameProgressCountsUp();

    if (_cData->twoXSpinFlag != 0) {
        _cData->playingReelConfig = kReelConfigDoubled;
        calcMaxReels();
    } else {
        restoreToDefaultConfigIfNeeded();
    }
    // Fixes the line selection for this run. Its wins are priced from `runHand`, so a later change
    // of `betHand` does not alter them.
    runHand.bet_set(betHand->index());
    _cData->spinWin = oneRunWithBet(bet, _cData->twoXSpinFlag);
    _cData->slotState = SlotState::OutcomePrepared;
}

bool SlotMachine::isHighStakesSpin() const {
    // The bet has already left the credits, so it is added back: 60 bet out of 100 leaves 40, and
    // 60 is more than half of 100.
    return _cData->BetNow > (_cData->z_value + _cData->BetNow) / 2;
}

// A risky spin takes precedence over a high-stakes one, so at level 12 it earns 120 and the other
// 60. Unlike `addXP`, this does not scale by `progressFactor`.
void SlotMachine::earnRiskXP() {
    if (!_cData->riskySpin && !isHighStakesSpin()) return;
    const double perLevel = _cData->riskySpin ? kRiskyXPPerLevel : kHighStakesXPPerLevel;
    addSaturated(_cData->XP, perLevel * playerLevel());
    updatePalyer(0);
}

// Returns true when there are won lines and no jackpot, and only then remembers the state in
// `prevSlotState`. Five jackpot symbols are worth 5 * 100 + 198 = 698 units before scaling.
bool SlotMachine::bookStoppedRun() {
    const int jackpotSymbols = _cData->spinResult.jackpotSymbols;
    const bool isJackpot = jackpotSymbols >= kFeatureSymbols;
    const bool isOrdinary = _cData->slotState == SlotState::Running;
    if (isOrdinary) {
        if (isJackpot) addXP(kXPPerJackpotSymbol * jackpotSymbols + kJackpotXP);
        if (jackpotSymbols == kFeatureSymbols - 1) addXP(kNearJackpotXP);
        _cData->lastLinesResult = calcPaylinesResult(wonLines);
        // An ordinary spin's combo share is shown and not paid.
        if (!isJackpot) checkKillStreak(_cData->lastLinesResult, false);
    }
    if (wonLines.empty() || isJackpot) return false;

    addSaturated(_cData->perLevelLinesWonCount, 1);
    if (isOrdinary || _cData->slotState == SlotState::FreeSpinRunning) addXPForLines();
    _cData->prevSlotState = _cData->slotState;
    return true;
}

// Folds the feature prizes into `spinWin` without clearing them, so a second call before
// `clearRun` would pay them twice.
void SlotMachine::finalizeRun() {
    _cData->spinWin += _cData->bonusGameSumm;
    _cData->spinWin += _cData->freeSpinsWin;
    creditSpinWin();
}

void SlotMachine::creditSpinWin() {
    const double win = _cData->spinWin;
    addCredits(win);
    _cData->perLevelWon += win;
    _cData->moneyWon += win;
    addToLuck(win);
    _cData->prevResult = win;
    // Kept in bets: 500 won at a bet of 20 counts as 25. `settleCredits` resets `BetNow`, so the
    // win has to be credited before it.
    _cData->topWin = std::max(_cData->topWin, win / _cData->BetNow);
}

void SlotMachine::addCredits(double amount) {
    gainCredits(amount);
    addCreditScore(amount);
    updatePalyer(0);
}

// The order matters: the credits are rounded and the bet is brought to its minimum before the two
// are compared for the new state.
void SlotMachine::settleCredits() {
    double& credits = _cData->z_value;
    credits = wholeCredits(credits);
    _cData->BetNow = _cData->BetSet;
    updateBetIndex();
    _cData->slotState = _cData->BetNow <= credits ? SlotState::Ready : SlotState::CannotSpin;
    updateTotalNow();
}

// Holds only until `finalizeRun`; after that the same prizes would be counted again.
double SlotMachine::creditsAfterRun() const {
    // In the order in which they will be added.
    double win = _cData->spinWin;
    win += _cData->bonusGameSumm;
    win += _cData->freeSpinsWin;
    return wholeCredits(_cData->z_value + win);
}

// During free spins this is the feature's winnings alone. Otherwise it is the credits plus the
// unpaid win, not rounded.
double SlotMachine::totalAfterWin() const {
    return _cData->freeSpinMode ? _cData->freeSpinsWin : _cData->z_value + _cData->spinWin;
}

void SlotMachine::clearRun() {
    _cData->twoXSpinFlag = 0;
    _cData->freeSpinsWin = 0;
    _cData->bonusGameSumm = 0;
    _cData->jackpotCount = 0;
    wonLines.clear();
    linesWin = 0;
}

bool SlotMachine::checkStage() {
    _cData->stageNextCount -= progressFactor();
    // Kept in a variable because `raiseLevel` changes both the experience and the level compared
    // here. It raises one level per call, and surplus experience is dropped.
    const bool completed = _cData->XP >= levelXP[_cData->stageCount];
    if (completed) {
        raiseLevel();
    } else {
        gameProgressCountsUp();
    }
    updatePalyer(0);
    return completed;
}

void SlotMachine::raiseLevel() {
    const bool isShortStage = _cData->stageCount < std::ssize(stageLengths);
    // Read before `stageCount` goes up, so it belongs to the level just finished. A length of 5
    // against a `stageLenght` of 20 gives 0.25, which turns a bonus of 10 into 3.
    const double ratio = isShortStage ? static_cast<double>(stageLengths[_cData->stageCount]) / _cData->stageLenght : 1;
    addSaturated(_cData->stageCount, 1);
    // Only the room ever sees these two bonuses: the new level starts from no experience.
    addSaturated(_cData->XP, std::ceil(_cData->orbBonusPerStage * ratio));
    updatePalyer(0);
    if (playerLevel() % kMilestoneLevels == 0) addXP(kMilestoneXP);

    _cData->prevLevelResult = _cData->z_value;
    // Without won lines the previous average stays, which also avoids dividing by zero.
    if (_cData->perLevelLinesWonCount != 0) _cData->lastAwgWon = _cData->perLevelWon / _cData->perLevelLinesWonCount;
    _cData->perLevelWon = 0;
    _cData->perLevelLinesWonCount = 0;
    updateLevelLabel();
    _cData->prevLuckPerStage = _cData->luckPerStage;
    _cData->luckPerStage = _cData->luckNow;
    _cData->betStats.clear();
    _cData->topWin = 0;
    showLevelCompleted();
    _cData->XP = 0;
    _cData->prevXP = 0;
}

int SlotMachine::playedLines() const {
    return runHand.number_of_played_lines();
}

// Multiplies the bet per line by `lineBets` and rounds once at the end: a bet of 100 on 30 lines
// with 4 line bets gives 13. Without played lines the result is 0.
double SlotMachine::creditsFor(int lineBets) const {
    const int lines = playedLines();
    return lines > 0 ? roundToInt(_cData->BetNow * lineBets / lines) : 0;
}

double SlotMachine::lineMoney(const wonLineRecord& line) const {
    return creditsFor(line.multiplier);
}

// Adds amounts already rounded, so the sum matches the single lines: three of 13 make 39, not 40.
double SlotMachine::calcPaylinesResult(const std::vector<wonLineRecord>& lines) const {
    double sum = 0;
    for (const wonLineRecord& line : lines) sum += lineMoney(line);
    return sum;
}

void SlotMachine::addXPForLines() {
    int units = 0;
    // Each won line counts by its length, so runs of 3 and 5 give 8 units.
    for (const wonLineRecord& line : wonLines) units += line.length;
    addXP(units);
}

void SlotMachine::addXP(int units) {
    addSaturated(_cData->XP, saturatedInt(units * progressFactor()));
    updatePalyer(0);
    gameProgressCountsUp();
}
