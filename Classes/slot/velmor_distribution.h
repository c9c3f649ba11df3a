#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/Symbols.h"
#include "engine/files/Value.h"
#include "slot/PayoutTable.h"

/// Sets of line patterns. A pattern is five rows from 1 (the top) to 4, such as "2-1-1-1-2".
using LineSets = std::vector<std::vector<std::string>>;

/// A location's distribution list: how likely each symbol is on each reel, what it pays, and the lines on offer.
/// Once loaded it draws every field, and so alone decides the machine's return.
class velmor_distribution {
public:
    /// Reads the list for `locationIndex`. A faulty list leaves the object failed, holding what preceded the fault.
    void load_from_dictionary(const engine::ValueMap& dictionary);
    bool is_loaded() const { return loadState == LoadState::Loaded; }
    void reset();

    std::shared_ptr<const PayoutTable> payouts() const { return payoutTable; }
    std::shared_ptr<const LineSets> lines() const { return lineSets; }

    /// Draws every cell by its reel's weights, from an engine seeded with the clock. Needs a loaded list.
    void generate_field_by_distribution(SymbolField& field, std::uint32_t seed);

private:
    enum class LoadState { NotLoaded = 0, Loaded = 2, Failed = 3 };

    void load_lines(const engine::ValueMap& dictionary);
    void load_distribution(const engine::ValueMap& dictionary);
    void load_payouts(const engine::ValueMap& dictionary);

    LoadState loadState = LoadState::NotLoaded;
    std::vector<std::discrete_distribution<int>> reelWeights;
    std::shared_ptr<PayoutTable> payoutTable = std::make_shared<PayoutTable>();
    std::shared_ptr<LineSets> lineSets = std::make_shared<LineSets>();
};
