/*
 * Fills the shared game record in three layers: fixed values for a new player, then reel counts
 * and tuning from a property list, then the starting state of a game. `reloadGameConfig` runs them
 * in this order because each layer builds on the one before: the tuning overrides the fixed
 * values, and `resetGameState` draws from the tuned numbers. `loadGameConfig` can also run on a
 * record that is already initialised, and then replaces just the reel counts.
 */
#include "core/GameConfig.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/QSUserDefaults.h"
#include "core/Random.h"
#include "core/Tables.h"
#include "engine/files/PropertyList.h"

using engine::Value;

namespace {

constexpr const char* kConfigFile = "final_10_19.plist";
constexpr double kStartingCredits = 1000;
constexpr double kStartingBet = 35;
constexpr int kScheduleGap = 300;
constexpr int kScheduleRange = 50;
/// Keeps a mistyped count from making a strip of gigabytes.
constexpr int kMostOfASymbol = 10'000;

void giveNewPlayerValues(GameData& data) {
    // This wipes the whole record, progress and statistics included, so it has to come before the
    // other assignments. What is not set below stays at the defaults of `GameData`.
    data = {};
    data.orbsPercent = 0.5;
    data.noLossToSwitch = 100;
    data.orbBonusPerStage = 25;
    data.stageLenght = 33;
    data._MONEYFORSWITCHBACKRANGE = 0.2;
    data._MONEYFORSWITCHBACKMINIMUM = 0.1;
    data._ENDSPINCOUNTMIN = 15;
    data._ENDSPINCOUNTMINRANGE = 5;
    data._NUMNOLOSSESS2SWITCHENDMIN = 10;
    data._NUMNOLOSSESS2SWITCHENDRANGE = 20;
    data.version = 1;
    data.luckLastPlace = 99;
    ringBufferInit(data.luckHistory, kLuckHistoryCapacity);
    data.LuckChallengeHistory = randomSideHistory();
    data.locationsUnlocked[0] = true;
    data.initialised = true;
}

/// One row a symbol; an empty row takes no symbol's place.
ReelCounts readCounts(const Value& rows) {
    ReelCounts counts{};
    auto symbol = counts.begin();
    for (const Value& row : rows.asVector()) {
        // Rows [2, 3], [], [4] fill symbols 0 and 1, since the empty row does not advance
        // `symbol`. Rows beyond the last symbol are ignored.
        if (row.asVector().empty() || symbol == counts.end()) continue;
        // Surplus numbers in a row are dropped, and reels that a short row does not reach keep a
        // count of 0.
        for (std::size_t reel = 0; reel < std::min(row.asVector().size(), symbol->size()); ++reel) {
            (*symbol)[reel] = std::clamp(row.asVector()[reel].asInt(), 0, kMostOfASymbol);
        }
        ++symbol;
    }
    return counts;
}

}  // namespace

int drawScheduledSpin(int spin) {
    // Adding in doubles lets a very large `spin` end at the limit of an int instead of
    // overflowing. From spin 0, a draw of 0.5 gives 0 + 300 + 25 = 325.
    return saturatedInt(static_cast<double>(spin) + kScheduleGap + randomUnit() * kScheduleRange);
}

void reloadGameConfig() {
    // Clearing the flag is what makes `loadGameConfig` give the new player's values again; with it
    // set, the old progress would survive.
    _cData->initialised = false;
    needLoad = true;
    loadGameConfig(kConfigFile);
    loadOrbsConfig(kConfigFile);
    resetGameState();
}

void loadGameConfig(const std::string& fileName) {
    if (!_cData->initialised) giveNewPlayerValues(*_cData);
    const Value file = engine::loadPropertyList(fileName);
    for (int config = 0; config < kReelConfigCount; ++config) {
        // The first configuration has a key without a number, the others carry their index, such
        // as "ReelConfig:2". The counts are replaced as a whole, so nothing of an earlier file
        // remains.
        _cData->ReelConfig[config] =
            readCounts(file[config == 0 ? "ReelConfig" : "ReelConfig:" + std::to_string(config)]);
    }
}

void loadOrbsConfig(const std::string& fileName) {
    const Value file = engine::loadPropertyList(fileName);
    // The type of the field decides whether the value is read as an integer or a double, so
    // changing a field's type in `GameData` also changes how its key is read.
    const auto read = [&file]<class Number>(std::string_view key, Number& field) {
        if (file[key].isNull()) return;
        if constexpr (std::is_integral_v<Number>) {
            field = file[key].asInt();
        } else {
            field = file[key].asDouble();
        }
    };
    GameData& data = *_cData;
    read("orbsPercent", data.orbsPercent);
    read("noLossToSwitch", data.noLossToSwitch);
    read("orbBonusPerStage", data.orbBonusPerStage);
    read("stageLenght", data.stageLenght);
    read("_MONEYFORSWITCHBACKRANGE", data._MONEYFORSWITCHBACKRANGE);
    read("_MONEYFORSWITCHBACKMINIMUM", data._MONEYFORSWITCHBACKMINIMUM);
    read("_ENDSPINCOUNTMIN", data._ENDSPINCOUNTMIN);
    read("_ENDSPINCOUNTMINRANGE", data._ENDSPINCOUNTMINRANGE);
    read("_NUMNOLOSSESS2SWITCHENDMIN", data._NUMNOLOSSESS2SWITCHENDMIN);
    read("_NUMNOLOSSESS2SWITCHENDRANGE", data._NUMNOLOSSESS2SWITCHENDRANGE);
    read("version", data.version);
    // The stored version comes from the record, so a file without the key stores the version that
    // the record already had.
    QSUserDefaults::standardUserDefaults().setInteger(data.version, "config_version");
}

void resetGameState() {
    GameData& data = *_cData;
    data.z_value = data.moneyBeforeSwitch = data.prevLevelResult = kStartingCredits;
    data.BetSet = data.BetNow = kStartingBet;
    // `currentBetIndex` is the place of `BetSet` in `betValues`, so index 0 and the starting bet
    // must be changed together.
    data.currentBetIndex = data.LizardBank = 0;

    data.heldReels = {};
    data.spinResult = {};
    data.spinWin = data.prevResult = 0;
    data.jackpotHold = data.freeSpinCount = data.killStreakCount = data.noWinCount = 0;
    data.freeSpinMode = false;

    data.stageCount = 0;
    data.stageNextCount = stageLengths[0];
    data.defaultConfig = kReelConfigDefault;
    data.next2xCount = data.twoXSpinFlag = data.endSpinCount = 0;
    data.moneyForSwitch = 0;
    data.anitifarmingOn = false;
    data.anifarmingCount = kLongPlaySpins;
    // With the new player's values the base is 100, and the draw adds 10 plus up to 20: a draw of
    // 0.5 gives 120 spins. The tuning must be loaded before this line.
    data.noLossToSwitchCurrent = saturatedInt(
        data.noLossToSwitch + (data._NUMNOLOSSESS2SWITCHENDMIN + randomUnit() * data._NUMNOLOSSESS2SWITCHENDRANGE));

    // The two schedules below are values of `currentSpin`, counted from 0, so the counter and the
    // schedules have to be reset together.
    data.spinCount = data.currentSpin = 0;
    data.nextScheduledBonusGame = drawScheduledSpin(0);
    // Drawing again on a tie keeps a bonus game and free spins from being forced on the same spin.
    do {
        data.nextScheduledBonusSpin = drawScheduledSpin(0);
    } while (data.nextScheduledBonusSpin == data.nextScheduledBonusGame);

    data.luckNow = data.luckPerStage = data.prevLuckPerStage = 0;
    data.moneyPayed = data.moneyWon = data.perLevelWon = data.lastAwgWon = 0;
    data.perLevelLinesWonCount = 0;
    data.creditsFromTrigger = data.creditsFromTriggerForTourney = 0;
    data.statueWinCount = data.statueWinCountForTourney = 0;

    // Each cell of each location's field gets a draw of its own, so the fields hold symbols before
    // the first spin.
    for (SymbolField& field : data.GameField) {
        for (auto& row : field) std::ranges::generate(row, [] { return randomRounded(kPlaySymbolOrb); });
    }
}
