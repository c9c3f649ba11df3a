/*
 * Drives the slot rules through whole spins with no scene, calling the inherited steps in a fixed
 * order and noting in `payout` what each source paid. The constructor resets the shared game state
 * and the clock, so a machine starts from the same point each time. Every spin then begins with
 * the same purse, and the credits at its end show what it returned.
 */
#include "SimulatedMachine.h"

#include <stdexcept>

#include "core/GameConfig.h"
#include "core/Globals.h"
#include "core/Random.h"
#include "engine/app/Clock.h"
#include "slot/PlayModes.h"

namespace {

constexpr std::int64_t kSecond = engine::Clock::kNanosecondsPerSecond;
constexpr std::int64_t kStartSeconds = 1'700'000'000;
constexpr int kPastScriptedRuns = 50;
/// A level whose bets reach from below `kBet` to above it.
constexpr int kLevelIndex = 9;
constexpr double kPurse = 1'000'000;

}  // namespace

// Multiplying by the number of locations before adding the location gives each pair of seed and
// location its own series of pauses. The product is taken in 64 bits, so a large seed does not
// wrap.
SimulatedMachine::SimulatedMachine(int location, const engine::ValueMap& list, std::uint32_t seed)
    : pauses(std::uint64_t{seed} * kLocationCount + location) {
    engine::clock().setSeconds(kStartSeconds);
    resetGlobals();
    seedRandom(seed);
    reloadGameConfig();
    locationIndex = location;
    gameCount = kPastScriptedRuns;

    betHand->bet_set(bet_hand::kSetCount - 1);
    loadLocation(list);
    if (!distribution->is_loaded()) throw std::runtime_error("the distribution list does not load");
}

SpinPayout SimulatedMachine::spin() {
    // The player never runs out of coins, and never climbs to a level whose lowest bet is above the bet.
    _cData->z_value = kPurse;
    _cData->stageCount = kLevelIndex;
    _cData->BetSet = kBet;

    // Time has to move before the run is prepared, or the spin would start at the clock reading
    // the last one left.
    letTimePass();
    runPrepare();
    _cData->slotState = SlotState::Running;
    earnRiskXP();
    bookStoppedRun();

    // `spinWin` holds the money pot as well, so the pot is worked out here and taken off to leave
    // the lines.
    const double pot = _cData->spinResult.scatterPairs * kBet * moneypotMultiplier;
    // The sources not named go back to 0, which clears the last spin's free spins and jackpot.
    payout = {.lines = _cData->spinWin - pot, .moneyPot = pot, .bonus = _cData->bonusGameSumm};
    if (checkForJackPotspinsAndPrepareSpin()) {
        finalizeJackpot();
    } else {
        if (_cData->bonusGameSumm > 0) enterBonusGame();
        if (enterFreeSpins()) playFreeSpins();
        finalStage();
    }
    // Measured from the balance, not added up from the sources. With the bet gone the purse stands
    // at 999,900, so a spin that ends at 1,000,150 was credited 250.
    payout.credited = _cData->z_value - (kPurse - kBet);
    return payout;
}

/// Fields are seeded from the clock's nanoseconds, and evenly spaced seeds would correlate them.
void SimulatedMachine::letTimePass() {
    // Both ends are in nanoseconds, so the pause varies far below a whole second.
    engine::clock().advanceNanoseconds(std::uniform_int_distribution(2 * kSecond, 8 * kSecond)(pauses));
}

void SimulatedMachine::playFreeSpins() {
    while (makeBonusSpin()) {
        letTimePass();
        drawFreeSpin();
        bookFreeSpin();
        bookStoppedRun();
    }
    payout.freeSpins = finishFreeSpins();
}

void SimulatedMachine::showJackpotField(double jackpotWin) {
    addJackpotCombo(jackpotWin);
    addXPForLines();
    // What the combination added on top of the lines and the pot, which `spin` must have stored by
    // now.
    payout.jackpot = _cData->spinWin - payout.lines - payout.moneyPot;
    endJackpot();
}

void SimulatedMachine::finalStage() {
    finalizeRun();
    settleCredits();
    clearRun();
    checkStage();
}
