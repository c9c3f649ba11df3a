/*
 * Reads a location's list into pay rows and line patterns, and prices a drawn field from them. The
 * constructor settles the numbering of symbols and rows, so price() can pass each line straight to
 * a LineOracle and add the counts that decide the features. Nothing changes after construction.
 */
#include "tests/support/PriceList.h"

#include <cmath>

using engine::Value;

PriceList::PriceList(const engine::ValueMap& list, int location)
    : _pair(locationScatterPairs.at(location)),
      _alignment(list.at("paylines").asInt()),
      _payType(list.at("multiple_wins").asInt()),
      _moneyPot(list.at("moneypot multiplier").asDouble()) {
    // Rows 8 and 1 hold the pays of the scatter pair, whose own rows hold those of symbols 8 and 1.
    const std::map<int, int> swapped{{8, _pair.first}, {_pair.first, 8}, {1, _pair.second}, {_pair.second, 1}};
    for (const auto& [key, pays] : list.at("symbols_payouts").asMap()) {
        PayoutTable::Row row;
        // Counts start at 1 in the list, so the pay for "3" goes to index 2.
        for (const auto& [count, pay] : pays.asMap()) row.at(std::stoi(count) - 1) = pay.asDouble();
        const int number = std::stoi(key);
        _payouts.setRow(swapped.contains(number) ? swapped.at(number) : number, row);
    }
    for (const Value& set : list.at("line_patterns").asVector()) {
        auto& lines = _lineSets.emplace_back();
        for (const Value& pattern : set.asVector()) {
            LineOracle::Line& rows = lines.emplace_back();
            // Takes every other character as a row counted from 1: "1,2,3,2,1" becomes 0, 1, 2, 1,
            // 0.
            for (std::size_t reel = 0; reel < rows.size(); ++reel) rows[reel] = pattern.asString().at(2 * reel) - '1';
        }
    }
}

PriceList::Outcome PriceList::price(const SymbolField& field, double bet, int lineSet) const {
    const LineOracle oracle{_payouts, _pair, _alignment, _payType};
    int pay = 0;
    int lines = 0;
    for (int set = 0; set <= lineSet; ++set) {
        for (const LineOracle::Line& rows : _lineSets.at(set)) {
            LineOracle::Line symbols;
            for (int reel = 0; reel < kReelCount; ++reel) symbols[reel] = field[rows[reel]][reel];
            pay += oracle.pay(symbols);
            ++lines;
        }
    }
    const auto count = [&field](int symbol) {
        int found = 0;
        for (const auto& row : field) found += static_cast<int>(std::ranges::count(row, symbol));
        return found;
    };
    // The bet is spread over all lines played: 20 on 10 lines that pay 15 in all gives 30. Only
    // this part is rounded.
    return {std::round(bet * pay / lines), scatterPairsOn(field) * bet * _moneyPot, count(kPlaySymbolFreeSpin),
            count(kPlaySymbolBonus), count(kPlaySymbolJackpot)};
}

int PriceList::scatterPairsOn(const SymbolField& field) const {
    // The bounds come first, so neighbours off the field may be asked for.
    const auto isSecond = [&](int row, int reel) {
        return row >= 0 && row < kRowCount && reel >= 0 && reel < kReelCount && field[row][reel] == _pair.second;
    };
    int pairs = 0;
    for (int row = 0; row < kRowCount; ++row) {
        for (int reel = 0; reel < kReelCount; ++reel) {
            // Counts symbols of the first kind: one between two of the second counts once, while
            // two beside the same second count twice.
            pairs += field[row][reel] == _pair.first && (isSecond(row - 1, reel) || isSecond(row + 1, reel) ||
                                                         isSecond(row, reel - 1) || isSecond(row, reel + 1));
        }
    }
    return pairs;
}
