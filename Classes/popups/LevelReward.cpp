/*
 * Works out what a level brings and settles it in two steps. Reaching a level records a debt with
 * its coins fixed at that moment, and paying later clears the debt, so a repeated call pays
 * nothing.
 */
#include "popups/LevelReward.h"

#include <algorithm>
#include <utility>

#include "core/Globals.h"
#include "core/SavedState.h"
#include "core/Tables.h"

int levelReward() {
    return levelRewards[_cData->stageCount - 1];
}

std::optional<int> locationUnlockedByLevel() {
    const int location = playerLevel() / kLevelsPerLocation;
    const bool unlocks = playerLevel() % kLevelsPerLocation == 0 && location < kLocationCount;
    return unlocks ? std::optional(location) : std::nullopt;
}

std::optional<int> nextLockedLocation() {
    const auto& unlocked = _cData->locationsUnlocked;
    if (unlocked.back()) return std::nullopt;
    // The last location is known to be locked here, so the search is sure to find one.
    return static_cast<int>(std::ranges::find(unlocked, false) - unlocked.begin());
}

std::optional<int> nextMaxBetLevel() {
    int index = std::min(_cData->stageCount, kLevelCount - 1);
    if (levelMaxBets[_cData->stageCount] != levelMaxBets[_cData->stageCount - 1]) return std::nullopt;
    while (index < kLevelCount - 1 && levelMaxBets[index] == levelMaxBets[index + 1]) ++index;
    // The index counts from 0 and the raise is in the entry after it, hence 2. At level 3 with
    // bets 10, 10, 10, 10, 20 the loop stops at index 3, which gives level 5.
    return index + 2;
}

void oweLevelReward() {
    _cData->levelRewardDue = true;
    _cData->levelRewardCoins = gameMode == TourneyMode::Casual ? levelReward() : 0;
}

void payLevelReward(bool countsForSession) {
    GameData& data = *_cData;
    // Clears the debt as it is read; the save at the end stores that together with the coins and
    // the location.
    if (!std::exchange(data.levelRewardDue, false)) return;
    const double coins = std::exchange(data.levelRewardCoins, 0);
    if (countsForSession) {
        gainCredits(coins, kStatRewards);
    } else {
        data.z_value += coins;
    }
    addCreditScore(levelReward());

    const int location = playerLevel() / kLevelsPerLocation;
    if (location < kLocationCount) data.locationsUnlocked[location] = true;
    saveLastDictionary();
}
