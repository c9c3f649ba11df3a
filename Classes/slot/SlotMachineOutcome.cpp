// The outcome of one run, decided in full before any reel moves.

#include <algorithm>
#include <random>

#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "core/Tables.h"
#include "slot/PlayModes.h"
#include "slot/SlotMachine.h"

namespace {

/// The bonus prize's standard deviation, as a share of its mean.
constexpr double kBonusSpread = 0.15;

/// Adds to a statistic in its three forms: for the level, for the tourney and for the session.
void addStatistic(int& forLevel, int& forTourney, SessionStat forSession, double amount) {
    addSaturated(forLevel, amount);
    addSaturated(forTourney, amount);
    addSessionStat(forSession, amount);
}

void countFeatureWins(const spinState& run) {
    GameData& data = *_cData;
    if (run.freeSpinSymbols >= SlotMachine::kFeatureSymbols) {
        addStatistic(data.statueWinCount, data.statueWinCountForTourney, kStatFreeSpinWins, 1);
    }
    if (run.bonusSymbols >= SlotMachine::kFeatureSymbols) {
        addStatistic(data.featureWinCount, data.featureWinCountforTourney, kStatBonusGameWins, 1);
    }
    if (run.jackpotSymbols >= SlotMachine::kFeatureSymbols) {
        addStatistic(data.jackpotWinCount, data.jackpotWinCountforTourney, kStatJackpotWins, 1);
    }
}

// Counts the symbol anywhere along a line, not just from the first reel. Lines are not added up:
// two lines with two symbols each give 2, not 4.
int mostOnOneLine(const SymbolField& field, std::span<const line_bet> lines, int symbol) {
    int most = 0;
    for (const line_bet& line : lines) {
        int count = 0;
        for (int reel = 0; reel < kReelCount; ++reel) count += field[line.pattern()[reel]][reel] == symbol;
        most = std::max(most, count);
    }
    return most;
}

double drawBonusPrize(double mean) {
    // Written as a negation so that NaN is turned away too; the normal distribution needs a
    // deviation above zero.
    if (!(mean > 0)) return 0;
    std::minstd_rand0 generator(clockSeed());
    // A mean of 1000 has a deviation of 150, so about two prizes in three fall between 850 and
    // 1150. The rare draw below zero pays nothing.
    return std::max(0.0, std::normal_distribution<double>(mean, kBonusSpread * mean)(generator));
}

}  // namespace

// The order matters: symbols are placed before the lines are evaluated, and orbs are added only
// after, on runs that won nothing on their lines. The returned win holds the lines and the money
// pot, but neither the bonus prize nor the win of the jackpot field.
double SlotMachine::oneRunWithBet(double bet, int twoXFlag) {
    GameData& data = *_cData;
    spinState& run = data.spinResult;
    run = {.bet = bet, .twoXFlag = twoXFlag};

    generateGameField(currentField());
    // This comes before `calcSpec`, so the free-spin symbols drawn in a free spin count as jokers
    // on the lines and award no further spins.
    if (data.freeSpinMode) replaceFreeSpinsIfNeeed();
    run.scatterPairs = makeScatter();
    calcSpec(run);
    countFeatureWins(run);
    // Two or more jackpot symbols are left to `checkJackpot`, with no scheduled feature forced on
    // top of them.
    if (run.jackpotSymbols <= 1) forceScheduledFeature(run);

    run.totalWin = calcResult(currentField());
    addStatistic(data.runWinStat, data.runWinStatForTourney, kStatRunWins, run.totalWin);
    // The lines are already evaluated and won nothing, so turning a joker into an orb here takes
    // no win away.
    if (run.totalWin == 0) removeWildsIfPossible();

    const double pot = data.freeSpinMode ? 0 : run.scatterPairs * bet * moneypotMultiplier;
    addStatistic(data.creditsFromTrigger, data.creditsFromTriggerForTourney, kStatMoneyPotCoins, pot);
    // Added only now, so that the run-win statistic and the test for removing jokers see the line
    // win alone.
    run.totalWin += pot;

    run.freeSpinsAwarded = checkBonusGames(run);
    checkJackpot(run);
    if (run.totalWin == 0 && run.freeSpinsAwarded == 0 && run.jackpotSymbols == 0 && run.orbs == 0) dropOrbs();
    // The two steps that may add orbs come after the earlier count, so the field is counted again
    // before the orbs are scored.
    calcSpec(run);
    if (run.orbs > 0) scoreOrbs(run.orbs);

    // The money pot alone does not keep a combo streak alive.
    if (run.scatterPairs > 0 && run.totalWin == pot) data.killStreakCount = 0;
    addSaturated(data.spinCount, 1);
    addSessionStat(kStatRuns, 1);
    return run.totalWin;
}

void SlotMachine::calcSpec(spinState& run) const {
    const SymbolField& field = currentField();
    // With `kCountOnFieldAtMaxBet` and a bet other than the level's highest, neither way of
    // counting applies and the three feature counts are 0. Orbs are counted on the whole field in
    // every mode.
    const bool wholeField = specialSymbolMode == kCountOnField || (specialSymbolMode == kCountOnFieldAtMaxBet &&
                                                                   _cData->BetNow == levelMaxBets[_cData->stageCount]);
    const auto count = [&](int symbol) {
        if (wholeField) return countOnField(field, symbol);
        return specialSymbolMode == kCountOnPlayedLines ? mostOnOneLine(field, runHand.played_lines(), symbol) : 0;
    };
    run.freeSpinSymbols = count(kPlaySymbolFreeSpin);
    run.bonusSymbols = count(kPlaySymbolBonus);
    run.jackpotSymbols = count(kPlaySymbolJackpot);
    run.orbs = countOnField(field, kPlaySymbolOrb);
}

void SlotMachine::forceScheduledFeature(spinState& run) {
    const int spin = _cData->currentSpin;
    const bool freeSpinsDue = _cData->nextScheduledBonusSpin == spin;
    if (!freeSpinsDue && _cData->nextScheduledBonusGame != spin) return;

    // With free spins due and one symbol counted, two are missing. Each goes to the first reel
    // that does not show the symbol yet. If both schedules name this spin, free spins go first.
    const int missing = kFeatureSymbols - (freeSpinsDue ? run.freeSpinSymbols : run.bonusSymbols);
    if (missing <= 0) {
        freeSpinsDue ? scheduleBonusSpin(spin) : scheduleBonusGame(spin);
        return;
    }
    for (int i = 0; i < missing; ++i) addSymbolAtRandomPlace(freeSpinsDue ? kPlaySymbolFreeSpin : kPlaySymbolBonus);
    // A placed symbol may have covered half of a scatter pair, so the marks and the pair count are
    // made anew.
    run.scatterPairs = makeScatter();
    calcSpec(run);
}

// Each call replaces `wonLines` and `linesWin`, so the jackpot field's evaluation in
// `finalizeJackpot` takes the place of the run's own. It reads the lines from `runHand`, which a
// change of the lines button during the run does not touch.
double SlotMachine::calcResult(const SymbolField& field) {
    wonLines.clear();
    runHand.clear_wins();
    int jokerShare = 0;
    const int total = runHand.evaluate_finished_bet(field, *distribution->payouts(), jokerShare);
    const double win = creditsFor(total);
    linesWin = win;
    addStatistic(_cData->lineWinStat, _cData->lineWinStatForTourney, kStatLineWins, jokerShare * win);
    if (total > 0) {
        for (const lineWin& run : runHand.wins()) wonLines.push_back(run.record());
    }
    return win;
}

int SlotMachine::checkBonusGames(spinState& run) {
    const bool winsFreeSpins = run.freeSpinSymbols >= kFeatureSymbols;
    if (winsFreeSpins) {
        // Added to the spins still pending, not set in their place. The trigger count below is
        // overwritten, and `freeSpinsPay` takes its factor from it.
        _cData->freeSpinCount += kFreeSpinsAwarded;
        _cData->freeSpinTriggerCount = static_cast<std::uint16_t>(run.freeSpinSymbols);
        rescheduleApart(scheduleBonusSpin);
    }

    // Cleared on each run, free spins included, so a prize must be credited before the next run is
    // decided; `enterFreeSpins` does so before its series starts.
    _cData->bonusGameSumm = 0;
    run.bonusLevel = 0;
    if (run.bonusSymbols >= kFeatureSymbols) {
        // Three symbols give level 1 and five give level 3, for which `enterBonusGame` adds 1000 *
        // 3 + 2000 = 5000 units of experience.
        run.bonusLevel = run.bonusSymbols - kFeatureSymbols + 1;
        const double multiplier = distribution->payouts()->multiplier(kPlaySymbolBonus, run.bonusSymbols);
        _cData->bonusGameSumm = drawBonusPrize(featureBase(multiplier));
        rescheduleApart(scheduleBonusGame);
        _cData->killStreakCount = 0;
    }
    return winsFreeSpins ? kFreeSpinsAwarded : 0;
}

void SlotMachine::checkJackpot(spinState& run) {
    _cData->jackpotCount = 0;
    // Two symbols are enough to end the combo streak and stop auto-spin, but `jackpotCount` stays
    // 0 and no jackpot field follows. From three on it holds the count, at most one per reel.
    if (run.jackpotSymbols < kFeatureSymbols - 1) return;

    _cData->killStreakCount = 0;
    run.jackpotSymbols = std::min(run.jackpotSymbols, kReelCount);
    if (run.jackpotSymbols >= kFeatureSymbols) _cData->jackpotCount = run.jackpotSymbols;
    if (autoSpinMode) {
        autoSpinMode = false;
        showAutoSpinStopped();
    }
}

void SlotMachine::scoreOrbs(double orbs) {
    // Orbs count towards `levelupScore` in every mode, and towards the tourney's `score` only when
    // the tourney is about orbs.
    addSaturated(levelupScore, orbs);
    if (gameMode == TourneyMode::Orbs) addSaturated(score, orbs);
    updatePalyer(0);
}
