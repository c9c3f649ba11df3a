/*
 * Turns the game's global state into one map for the store and back again. forEachScalar lists the
 * plain fields once for both directions, while cells, histories and unlocks have steps of their
 * own. Loading first reads the scalars, then bringIntoRange corrects them, and only then come the
 * steps that rely on corrected values, such as the current bet and the unlocks. Saving also
 * restarts the global random generator. handBackOpenGamble works on restored fields, so it belongs
 * after loadLastDictionary.
 */
#include "core/SavedState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/QSUserDefaults.h"
#include "core/Random.h"
#include "core/Tables.h"
#include "engine/app/Log.h"
#include "engine/store/Store.h"
#include "lucky/Gamble.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

constexpr const char* kSaveKey = "lastDictionary";
constexpr const char* kUnreadableSaveKey = "lastDictionary.unreadable";

/// Keeps the stored number from being the balance. Exact in binary: credits are rounded up after every run, so the
/// least error would mint a coin at each restart. Existing saves depend on the value.
constexpr double kCreditsOffset = 7919.25;
/// No real game comes near these, and below them counting on cannot overflow.
constexpr double kLargestAmount = 1e15;
constexpr int kLargestCount = 2'000'000'000;
constexpr int kHighestLevelIndex = 100'000;

// The field's own name becomes its key: SAVED(XP) calls each("XP", _cData->XP). Renaming a field
// therefore loses its value from existing saves.
#define SAVED(field) each(#field, _cData->field)

/// Calls `each(key, variable)` for everything that is saved as one plain number or flag.
template <class Each>
void forEachScalar(Each each) {
    // A global and not a field of _cData, so it is passed without the macro. The variables are
    // handed over themselves, not copies, which lets the loading callback write to them.
    each("gameCount", gameCount);
    // clang-format off
    SAVED(BetSet); SAVED(currentBetIndex); SAVED(LizardBank); SAVED(purchase_times); SAVED(TotalMoneySpent);
    SAVED(stageCount); SAVED(stageNextCount); SAVED(XP); SAVED(prevXP); SAVED(btime);
    SAVED(playingReelConfig); SAVED(defaultConfig); SAVED(next2xCount); SAVED(lastLostCount);
    SAVED(noLossToSwitchCurrent); SAVED(moneyBeforeSwitch); SAVED(moneyForSwitch);
    SAVED(anifarmingCount); SAVED(anitifarmingOn);
    SAVED(currentSpin); SAVED(nextScheduledBonusGame); SAVED(nextScheduledBonusSpin);
    SAVED(killStreakCount); SAVED(lastKillStreak); SAVED(noWinCount); SAVED(wasDoubleGame); SAVED(freeSpinMode);
    SAVED(prevResult); SAVED(lastLinesResult); SAVED(prevLinesResult);
    SAVED(luckNow); SAVED(prevLuck); SAVED(luckPerStage); SAVED(prevLuckPerStage); SAVED(luckLastPlace);
    SAVED(moneyPayed); SAVED(moneyWon); SAVED(spinCount); SAVED(topWin); SAVED(biggestWin);
    SAVED(perLevelWon); SAVED(perLevelLinesWonCount); SAVED(lastAwgWon); SAVED(prevLevelResult);
    SAVED(creditsFromTrigger); SAVED(creditsFromTriggerForTourney);
    SAVED(statueWinCount); SAVED(statueWinCountForTourney);
    SAVED(featureWinCount); SAVED(featureWinCountforTourney);
    SAVED(jackpotWinCount); SAVED(jackpotWinCountforTourney);
    SAVED(freeBonusSpinsGamesCount); SAVED(bonusGamesCount);
    SAVED(JModeAsk); SAVED(orbs2reviveCount); SAVED(fistReviveDate);
    // What an open feature still owes; older saves lack these, which reads as nothing open.
    SAVED(freeSpinCount); SAVED(freeSpinsWin); SAVED(bonusGameSumm); SAVED(gambleStake); SAVED(gambleSumm);
    SAVED(levelRewardDue); SAVED(levelRewardCoins); SAVED(placeRewardDue);
    // clang-format on
}

#undef SAVED

// The scalar overloads have to stand above the array template: for built-in element types it finds
// only the overloads of this namespace that are declared before it.
void read(const Value& value, bool& flag) {
    flag = value.asBool();
}

void read(const Value& value, int& count) {
    count = std::clamp(value.asInt(), -kLargestCount, kLargestCount);
}

void read(const Value& value, double& amount) {
    // std::clamp lets not-a-number through, since every comparison with it is false, so that case
    // is caught first.
    amount = std::isnan(value.asDouble()) ? 0 : std::clamp(value.asDouble(), -kLargestAmount, kLargestAmount);
}

/// Fills as many places as the list has elements for.
template <class Place, std::size_t Count>
void read(const Value& list, std::array<Place, Count>& places) {
    // Places beyond the end of the list keep what they held, so a caller that wants a clean start
    // clears the array first, as restoreUnlocks does.
    for (std::size_t i = 0; i < std::min(Count, list.asVector().size()); ++i) read(list.asVector()[i], places[i]);
}

template <class Range>
ValueVector listOf(const Range& range) {
    return ValueVector(range.begin(), range.end());
}

// A location's cells are saved reel by reel.

ValueVector saveFields() {
    ValueVector fields;
    for (const SymbolField& field : _cData->GameField) {
        ValueVector cells;
        // The field is indexed by row, then reel. With 3 rows, cell 4 would be row 1 of reel 1.
        // restoreFields uses the same arithmetic, and the two have to change together.
        for (int cell = 0; cell < kCellCount; ++cell) cells.emplace_back(field[cell % kRowCount][cell / kRowCount]);
        fields.emplace_back(std::move(cells));
    }
    return fields;
}

void restoreFields(const ValueVector& fields) {
    for (int location = 0; location < std::min<int>(kLocationCount, std::ssize(fields)); ++location) {
        const ValueVector& cells = fields[location].asVector();
        for (int cell = 0; cell < std::min<int>(kCellCount, std::ssize(cells)); ++cell) {
            const int symbol = cells[cell].asInt();
            // The scatter is tested apart from the range that ends at the orb. A cell with an
            // unknown symbol keeps the one it has.
            const bool known = (symbol >= 0 && symbol <= kPlaySymbolOrb) || symbol == kPlaySymbolScatter;
            if (known) _cData->GameField[location][cell % kRowCount][cell / kRowCount] = symbol;
        }
    }
}

void restoreLuckHistory(const ValueVector& records) {
    ringBufferInit(_cData->luckHistory, kLuckHistoryCapacity);
    for (const Value& saved : records) {
        LuckRecord record;
        read(saved["income"], record.income);
        read(saved["spent"], record.spent);
        ringBufferPush(_cData->luckHistory, record);
    }
}

ValueMap saveSideHistory() {
    lrHistoryType& history = _cData->LuckChallengeHistory;
    // Taken before the fill below, so an empty history is saved with num 0 although its data holds
    // drawn sides. The fill goes into the live state, so building a save can change the game's
    // data.
    const int count = history.num;
    if (count == 0) history = randomSideHistory();
    return {{"num", count}, {"data", listOf(history.data)}};
}

lrHistoryType restoredSideHistory(const Value& saved) {
    if (saved.isNull()) return randomSideHistory();
    lrHistoryType history;
    read(saved["data"], history.data);
    // Whatever is not kLeft becomes kRight, so no third value gets in.
    for (int& side : history.data) side = side == lrHistoryType::kLeft ? side : lrHistoryType::kRight;
    history.num = std::clamp(saved["num"].asInt(), 0, lrHistoryType::kLength);
    return history;
}

void restoreUnlocks(const Value& flags) {
    auto& unlocked = _cData->locationsUnlocked;
    unlocked = {};
    read(flags, unlocked);
    for (int location = 0; location < kLocationCount; ++location) {
        // Relies on stageCount being restored and clamped already. If a location took 10 levels,
        // stageCount 20 would open location 1 and 21 also location 2, whatever the saved flags
        // say.
        if (location == 0 || location * kLevelsPerLocation < _cData->stageCount) unlocked[location] = true;
    }
}

/// A damaged save must not index a table out of range, nor bet what the ladder does not hold.
void bringIntoRange(GameData& data) {
    // The stake must be non-negative before the clamp below takes its upper bound from it:
    // std::clamp is undefined when the upper bound is under the lower.
    for (double* amount :
         {&data.freeSpinsWin, &data.bonusGameSumm, &data.gambleStake, &data.levelRewardCoins, &data.placeRewardDue}) {
        *amount = std::max(*amount, 0.0);
    }
    // A gamble hands back at most its stake and one stake for each round won.
    data.gambleSumm = std::clamp(data.gambleSumm, 0.0, (Gamble::kRounds + 1) * data.gambleStake);
    data.freeSpinCount = std::max(data.freeSpinCount, 0);
    data.freeSpinTriggerCount = std::min<std::uint16_t>(data.freeSpinTriggerCount, kReelCount);

    for (int* config : {&data.playingReelConfig, &data.defaultConfig}) {
        if (*config < 0 || *config >= kReelConfigCount) *config = kReelConfigDefault;
    }
    data.stageCount = std::clamp(data.stageCount, 0, kHighestLevelIndex);
    for (int* count : {&data.XP, &data.prevXP, &data.LizardBank, &gameCount}) *count = std::max(*count, 0);
    data.z_value = std::max(data.z_value, 0.0);

    const int betIndex = betIndexOf(data.BetSet);
    // Written back from the ladder, so that BetSet and betIndex agree.
    data.BetSet = betValues[betIndex];
    // Index 0 goes with any bet: it has the slot scene choose the level's lowest.
    if (data.currentBetIndex != 0) data.currentBetIndex = betIndex;
}

}  // namespace

ValueMap buildStateDictionary() {
    const GameData& data = *_cData;
    // A balance of 100 is stored as -7819.25, and loading adds the offset again.
    ValueMap state{
        {"z_value", data.z_value - kCreditsOffset},
        {"BetNow", data.BetNow},
        {"locationIndex", locationIndex},
        {"GameField", saveFields()},
        {"LuckChallengeHistory", saveSideHistory()},
        {"locationsUnlocked", listOf(data.locationsUnlocked)},
        {"locationsAssetsDownloaded", listOf(data.locationsAssetsDownloaded)},
        {"jmid", std::string(31, '0')},
    };
    // emplace leaves a key that is already there alone, which is why XP, entered by this loop, is
    // replaced further down by assignment.
    forEachScalar([&state](const char* key, auto value) { state.emplace(key, value); });
    state.emplace("freeSpinTriggerCount", int{data.freeSpinTriggerCount});
    // A 32-bit seed can exceed the range of int, while a double holds each one exactly.
    state.emplace("bonusGameSeed", static_cast<double>(data.bonusGameSeed));
    state.emplace("freeSpinSeed", static_cast<double>(data.freeSpinSeed));
    // Orbs in flight have been won, and a stop must not take them away.
    state["XP"] = saturatedInt(data.XP + data.orbXPInFlight);
    // Until a slot scene takes it up, the feature found at start stays open in every save.
    const OpenFeature open = data.openFeature != OpenFeature::None ? data.openFeature : openFeatureNow();
    state.emplace("openFeature", static_cast<int>(open));
    if (!data.betStats.empty()) state["betStats"] = ValueMap(data.betStats.begin(), data.betStats.end());

    ValueVector luck;
    for (const LuckRecord& record : ringBufferRecords(data.luckHistory)) {
        luck.emplace_back(ValueMap{{"income", record.income}, {"spent", record.spent}});
    }
    if (!luck.empty()) state["luckHistory"] = std::move(luck);
    return state;
}

void restoreStateFromDictionary(const ValueMap& state) {
    if (state.empty()) return;
    const auto saved = [&state](std::string_view key) -> const Value& { return valueAt(state, key); };
    GameData& data = *_cData;

    forEachScalar([&saved](const char* key, auto& variable) { read(saved(key), variable); });
    // These two were filled by the loop above and are now taken again as plain ints, without its
    // limits.
    data.anifarmingCount = saved("anifarmingCount").asInt();
    data.topWin = saved("topWin").asInt();
    // Clamped before the cast, since 65536 would otherwise wrap to 0. bringIntoRange then lowers
    // the count to kReelCount at most.
    data.freeSpinTriggerCount =
        static_cast<std::uint16_t>(std::clamp(saved("freeSpinTriggerCount").asInt(), 0, 0xFFFF));
    for (auto [key, seed] : {std::pair{"bonusGameSeed", &data.bonusGameSeed}, {"freeSpinSeed", &data.freeSpinSeed}}) {
        *seed = static_cast<std::uint32_t>(
            std::clamp(saved(key).asDouble(), 0.0, double{std::numeric_limits<std::uint32_t>::max()}));
    }
    const int open = saved("openFeature").asInt();
    // BonusPrize serves as the highest known value; a feature numbered above it would load as None
    // until this bound moves.
    const bool known = open >= 0 && open <= static_cast<int>(OpenFeature::BonusPrize);
    data.openFeature = known ? static_cast<OpenFeature>(open) : OpenFeature::None;
    // Without a stored number the balance stays as it is; adding the offset to a missing value
    // would give 7919.25 credits.
    if (saved("z_value").isNumber()) {
        read(saved("z_value"), data.z_value);
        data.z_value += kCreditsOffset;
    }
    bringIntoRange(data);
    // The saved BetNow is not read: the bet restarts from BetSet, which has just been matched to
    // the ladder.
    data.BetNow = data.BetSet;
    // The saved place goes into lastLocationIndex; locationIndex itself is not touched here.
    lastLocationIndex = std::clamp(saved("locationIndex").asInt(), 0, kLocationCount - 1);

    data.betStats.clear();
    for (const auto& [bet, runs] : saved("betStats").asMap()) read(runs, data.betStats[bet]);
    restoreFields(saved("GameField").asVector());
    restoreLuckHistory(saved("luckHistory").asVector());
    data.LuckChallengeHistory = restoredSideHistory(saved("LuckChallengeHistory"));
    restoreUnlocks(saved("locationsUnlocked"));
    // Not cleared beforehand, unlike the unlocks: a location that the saved list does not reach
    // keeps its present flag.
    read(saved("locationsAssetsDownloaded"), data.locationsAssetsDownloaded);
}

void saveLastDictionary() {
    QSUserDefaults::standardUserDefaults().setObject(buildStateDictionary(), kSaveKey);
    // The seed is the clock's whole second, so two saves within one second restart the same
    // sequence.
    reseedRandom();
}

void handBackOpenGamble() {
    GameData& data = *_cData;
    // The stake marks an open gamble. It is set to 0 below, so a second call does nothing.
    if (data.gambleStake <= 0) return;
    // As the end of the gamble would: its sum back into the credits, and into the luck meter against its stake.
    const double summ = std::exchange(data.gambleSumm, 0);
    data.luckSpent = std::exchange(data.gambleStake, 0);
    gainCredits(summ);
    bookLuck(summ);
    // Comes last, so that one save holds both the paid credits and the cleared gamble. Saved
    // before the clearing, the sum would be owed again after a restart.
    saveLastDictionary();
}

void loadLastDictionary() {
    const ValueMap state = QSUserDefaults::standardUserDefaults().dictionaryForKey(kSaveKey);
    // An empty map means either that nothing was saved or that the text could not be read; the
    // check for the key tells the two apart.
    if (!state.empty()) {
        restoreStateFromDictionary(state);
        needLoad = false;
    } else if (engine::store().has(kSaveKey)) {
        engine::logError("the saved game cannot be read, so a new one begins; the old text is kept as \"{}\"",
                         kUnreadableSaveKey);
        // Copies the raw entry without going through JSON. It has to happen here, because the next
        // save overwrites the text under kSaveKey.
        engine::store().set(kUnreadableSaveKey, engine::store().get(kSaveKey));
    }
}
