#pragma once

#include <vector>

#include "slot/WonLine.h"

/// A won line with what it pays in credits. The amounts are rounded, so a run's need not add up to its win.
struct PricedLine : wonLineRecord {
    double money = 0;
};

inline double totalMoney(const std::vector<PricedLine>& lines) {
    double total = 0;
    for (const PricedLine& line : lines) total += line.money;
    return total;
}
