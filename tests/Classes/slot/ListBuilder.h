#pragma once

#include <fmt/core.h>

#include "core/Symbols.h"
#include "engine/files/Value.h"

/// A distribution list to be changed and built by a test. As it stands every reel shows one symbol and nothing wins.
struct ListBuilder {
    using Numbers = std::vector<double>;

    std::vector<std::vector<std::string>> lines{
        {"1-1-1-1-1", "2-2-2-2-2"}, {"3-3-3-3-3"}, {"4-4-4-4-4"}, {"1-2-3-2-1"}};
    std::vector<Numbers> weights{only(0), only(2), only(4), only(5), only(6)};
    /// By row of the file, for runs of 1 to 5.
    std::vector<Numbers> payouts = std::vector<Numbers>(kStripSymbolCount, {0, 0, 3, 10, 50});
    engine::ValueMap switches{{"special symbol mode", 2}, {"moneypot multiplier", 2}};

    static Numbers only(int symbol) {
        Numbers reel(symbol + 1);
        reel[symbol] = 1;
        return reel;
    }

    /// Every line then reads these symbols.
    ListBuilder& showing(const std::array<int, kReelCount>& symbols) {
        for (int reel = 0; reel < kReelCount; ++reel) weights[reel] = only(symbols[reel]);
        return *this;
    }

    engine::ValueMap build() const {
        engine::ValueVector sets;
        for (const auto& set : lines) sets.emplace_back(engine::ValueVector(set.begin(), set.end()));
        engine::ValueMap reels, rows;
        for (std::size_t i = 0; i < weights.size(); ++i) reels[fmt::format("reel_{}", i + 1)] = numbered(weights[i], 0);
        for (std::size_t i = 0; i < payouts.size(); ++i) rows[std::to_string(i)] = numbered(payouts[i], 1);

        engine::ValueMap list = switches;
        list.insert({{"line_patterns", sets}, {"symbols_distribution", reels}, {"symbols_payouts", rows}});
        return list;
    }

private:
    static engine::ValueMap numbered(const Numbers& numbers, int first) {
        engine::ValueMap map;
        for (const double number : numbers) map[std::to_string(first++)] = number;
        return map;
    }
};
