#pragma once

#include <array>
#include <optional>

#include "core/Symbols.h"

/// What each symbol pays for a run of each length, in bets per line. The rows of the free-spin, bonus and jackpot
/// symbols never pay on a line: they price the features by the number of symbols.
class PayoutTable {
public:
    /// The symbols a distribution list may name: 0 up to the orb.
    static constexpr int kSymbols = kPlaySymbolOrb + 1;
    /// A symbol's multipliers for runs of 1 to 5.
    using Row = std::array<std::optional<double>, kReelCount>;

    void setRow(int symbol, const Row& row) { rows.at(symbol) = row; }

    /// The entry, if the list has one.
    std::optional<double> find(int symbol, int count) const {
        if (symbol < 0 || symbol >= kSymbols || count < 1 || count > kReelCount) return std::nullopt;
        return rows[symbol][count - 1];
    }

    /// The entry, or 0.
    double multiplier(int symbol, int count) const { return find(symbol, count).value_or(0); }

private:
    std::array<Row, kSymbols> rows{};
};
