/*
 * Reads a location's list into line sets, reel weights and prices, then draws fields from those
 * weights. A load clears the old list first and goes through lines, weights and payouts in that
 * order. The helpers check the shape and range of entries and throw `FaultyList`, which
 * `load_from_dictionary` alone catches and turns into the failed state. Prices are stored by
 * symbol, so each row number passes through `symbolOfRow` on its way into the table.
 */
#include "slot/velmor_distribution.h"

#include <algorithm>
#include <stdexcept>

#include "core/Globals.h"
#include "core/Random.h"
#include "core/Tables.h"
#include "engine/app/Log.h"
#include "slot/PlayModes.h"
#include "slot/line_bet.h"

using namespace engine;

namespace {

/// A list prices the location's scatter pair in these two rows, whatever the pair's symbols are.
constexpr ScatterPair kPairRows{8, 1};
/// Far above any real prize, and low enough for every win to stay a whole number that a save can hold.
constexpr double kLargestMultiplier = 1e6;

// The one exception a load catches. Another type would pass to the caller and leave the state at
// `NotLoaded`, as `reset` set it.
struct FaultyList : std::runtime_error {
    using runtime_error::runtime_error;
};

const ValueVector& listIn(const Value& value, std::string_view what) {
    if (!value.isVector()) throw FaultyList(fmt::format("{} is not an array", what));
    return value.asVector();
}

const ValueMap& mapAt(const ValueMap& map, std::string_view key) {
    const Value& value = valueAt(map, key);
    if (!value.isMap()) throw FaultyList(fmt::format("\"{}\" is not a dictionary", key));
    return value.asMap();
}

/// The entries of a dictionary whose keys count up from `first`.
std::vector<Value> numberedEntries(const ValueMap& map, int first) {
    std::vector<Value> entries;
    // The size of the map sets the keys that are asked for. With the keys 0, 1 and 3 and `first`
    // 0, the loop asks for 0, 1 and 2, so the 3 is not read.
    for (int i = 0; i < std::ssize(map); ++i) {
        const Value& entry = valueAt(map, std::to_string(first + i));
        if (!entry.isNumber() && !entry.isString()) throw FaultyList(fmt::format("entry {} is no number", first + i));
        entries.push_back(entry);
    }
    return entries;
}

double multiplierIn(const Value& value) {
    const double multiplier = value.asDouble();
    // Written as a negated range so that NaN is refused too: it fails both comparisons. The bounds
    // 0 and 1e6 themselves pass.
    if (!(multiplier >= 0 && multiplier <= kLargestMultiplier))
        throw FaultyList(fmt::format("it pays {} bets", multiplier));
    return multiplier;
}

void requireKnownSymbols(const ValueMap& bySymbol) {
    // Counting is enough because `numberedEntries` asks for keys without a gap: n entries starting
    // at 0 end at n - 1, which stays below `kSymbols`.
    if (std::ssize(bySymbol) > PayoutTable::kSymbols) throw FaultyList("it names a symbol above the orb");
}

// Swaps the pair's rows with the rows of the location's own scatters. With a pair {5, 3}, row 8
// prices symbol 5 and row 5 prices symbol 8, row 1 prices symbol 3 and row 3 prices symbol 1;
// other rows keep their number. `locationIndex` must therefore be set before the load.
int symbolOfRow(int row) {
    const ScatterPair pair = locationScatterPairs[locationIndex];
    if (row == kPairRows.first) return pair.first;
    if (row == pair.first) return kPairRows.first;
    if (row == kPairRows.second) return pair.second;
    if (row == pair.second) return kPairRows.second;
    return row;
}

}  // namespace

void velmor_distribution::load_from_dictionary(const ValueMap& dictionary) {
    reset();
    try {
        load_lines(dictionary);
        load_distribution(dictionary);
        load_payouts(dictionary);
        loadState = LoadState::Loaded;
    } catch (const FaultyList& fault) {
        logWarning("The distribution list of location {} is faulty: {}", locationIndex + 1, fault.what());
        loadState = LoadState::Failed;
    }
}

// The table and the line sets are emptied in place, not replaced, so pointers handed out by
// `payouts()` and `lines()` stay valid and see the next list.
void velmor_distribution::reset() {
    loadState = LoadState::NotLoaded;
    reelWeights.clear();
    *payoutTable = {};
    lineSets->clear();
    // A failed list must not play with the previous location's prices.
    moneypotMultiplier = 0;
    bonusGamesBet = false;
}

void velmor_distribution::load_lines(const ValueMap& dictionary) {
    for (const Value& set : listIn(valueAt(dictionary, "line_patterns"), "\"line_patterns\"")) {
        std::vector<std::string> patterns;
        for (const Value& line : listIn(set, "a line set")) {
            patterns.push_back(line.asString());
            if (!line_bet::parse(patterns.back())) throw FaultyList("a line is not five rows from 1 to 4");
        }
        // A set is stored once all its lines have parsed, so a fault drops the unfinished set
        // whole.
        lineSets->push_back(std::move(patterns));
    }
}

void velmor_distribution::load_distribution(const ValueMap& dictionary) {
    const ValueMap& reels = mapAt(dictionary, "symbols_distribution");
    for (int reel = 1; reel <= kReelCount; ++reel) {
        const ValueMap& bySymbol = mapAt(reels, fmt::format("reel_{}", reel));
        requireKnownSymbols(bySymbol);
        std::vector<int> weights;
        for (const Value& weight : numberedEntries(bySymbol, 0)) weights.push_back(weight.asInt());
        // The emptiness test comes first because `min` and `max` need an element.
        // `std::discrete_distribution` needs weights that are not negative and a sum above 0: 0,
        // 0, 3 is accepted and draws symbol 2 each time, while 0, 0, 0 is refused.
        if (weights.empty() || std::ranges::min(weights) < 0 || std::ranges::max(weights) == 0) {
            throw FaultyList(fmt::format("reel {} has a negative weight or none above 0", reel));
        }
        reelWeights.emplace_back(weights.begin(), weights.end());
    }
}

void velmor_distribution::load_payouts(const ValueMap& dictionary) {
    const ValueMap& rows = mapAt(dictionary, "symbols_payouts");
    requireKnownSymbols(rows);
    for (int row = 0; row < std::ssize(rows); ++row) {
        const std::vector<Value> byLength = numberedEntries(mapAt(rows, std::to_string(row)), 1);
        PayoutTable::Row multipliers;
        // Run lengths count from 1, so length 1 lands at index 0. Entries beyond the table's width
        // are dropped without a range check.
        for (std::size_t i = 0; i < std::min(byLength.size(), multipliers.size()); ++i) {
            multipliers[i] = multiplierIn(byLength[i]);
        }
        payoutTable->setRow(symbolOfRow(row), multipliers);
    }
    moneypotMultiplier = multiplierIn(valueAt(dictionary, "moneypot multiplier"));
    bonusGamesBet = valueAt(dictionary, "bonusgames bet").asBool();
}

// Fills the field reel by reel, top row first, from one generator, so changing the loop order
// would change the field a seed gives. Weights of 1 and 3 yield symbol 1 three times in four. `at`
// throws `std::out_of_range` while a reel has no weights.
void velmor_distribution::generate_field_by_distribution(SymbolField& field, std::uint32_t seed) {
    std::minstd_rand0 generator(seed);
    for (int reel = 0; reel < kReelCount; ++reel) {
        for (auto& row : field) row[reel] = reelWeights.at(reel)(generator);
    }
}
