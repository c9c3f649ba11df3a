#include "core/GameData.h"

#include "core/Numbers.h"

namespace {

GameData record;

}  // namespace

GameData* const _cData = &record;

int playerLevel() {
    return saturatedInt(_cData->stageCount + 1.0);
}

bool isBetweenSpins() {
    return _cData->slotState == SlotState::Ready || _cData->slotState == SlotState::CannotSpin;
}

void addSessionStat(SessionStat stat, double amount) {
    addSaturated(_cData->sessionStats[stat], amount);
}

void gainCredits(double amount) {
    _cData->z_value += amount;
    addSessionStat(kStatCoinsGained, amount);
}

void gainCredits(double amount, SessionStat source) {
    gainCredits(amount);
    addSessionStat(source, amount);
}
