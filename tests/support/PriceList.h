#pragma once

#include <vector>

#include "engine/files/Value.h"
#include "tests/support/LineOracle.h"

/// What a field is worth by a location's list, worked out apart from the machine's own reading and rules.
/// For lists that count feature symbols on the whole field and price features by the whole bet, as the shipped ones do.
class PriceList {
public:
    struct Outcome {
        double lines = 0;
        double moneyPot = 0;
        int freeSpinSymbols = 0, bonusSymbols = 0, jackpotSymbols = 0;
    };

    PriceList(const engine::ValueMap& list, int location);

    /// `lineSet` is the last of the sets played.
    Outcome price(const SymbolField& field, double bet, int lineSet) const;
    /// In bets.
    double multiplier(int symbol, int count) const { return _payouts.multiplier(symbol, count); }

private:
    int scatterPairsOn(const SymbolField& field) const;

    PayoutTable _payouts;
    ScatterPair _pair;
    int _alignment;
    int _payType;
    double _moneyPot;
    /// Each line as its row on every reel.
    std::vector<std::vector<LineOracle::Line>> _lineSets;
};
