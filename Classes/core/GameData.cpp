/*
 * Holds the single game record and the small rules that read or change several of its fields
 * together. Code that pays coins through `gainCredits` keeps credits and session counters in step,
 * which a direct change of `z_value` does not.
 */
#include "core/GameData.h"

#include "core/Numbers.h"

namespace {

GameData record;

}  // namespace

GameData* const _cData = &record;

int playerLevel() {
    // Adding 1.0 computes in doubles, so the largest `stageCount` cannot overflow.
    return saturatedInt(_cData->stageCount + 1.0);
}

bool isBetweenSpins() {
    return _cData->slotState == SlotState::Ready || _cData->slotState == SlotState::CannotSpin;
}

OpenFeature openFeatureNow() {
    switch (_cData->slotState) {
        case SlotState::BonusGame: return _cData->bonusPrizeFinal ? OpenFeature::BonusPrize : OpenFeature::BonusGame;
        case SlotState::FreeSpinsStarting: return OpenFeature::FreeSpins;
        // The results of free spins are shown in this state, with the mode already off.
        case SlotState::FreeSpinRunning:
            return _cData->freeSpinMode ? OpenFeature::FreeSpins : OpenFeature::FreeSpinsTotal;
        default: return OpenFeature::None;
    }
}

void addSessionStat(SessionStat stat, double amount) {
    addSaturated(_cData->sessionStats[stat], amount);
}

void gainCredits(double amount) {
    _cData->z_value += amount;
    addSessionStat(kStatCoinsGained, amount);
}

void gainCredits(double amount, SessionStat source) {
    // A reward of 500 raises the credits once and two counters by 500 each, so `source` should not
    // be `kStatCoinsGained`.
    gainCredits(amount);
    addSessionStat(source, amount);
}

void bookLuck(double income) {
    // The stake must be in `luckSpent` before the call, and is cleared after it has been recorded,
    // so that it counts for one entry.
    ringBufferPush(_cData->luckHistory, {income, _cData->luckSpent});
    _cData->luckNow = ringRatio(_cData->luckHistory);
    _cData->luckSpent = 0;
}
