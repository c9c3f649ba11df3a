#pragma once

#include <vector>

#include "slot/WonLine.h"

/// A won line with what it pays in credits.
struct PricedLine : wonLineRecord {
    double money = 0;
};

inline double totalMoney(const std::vector<PricedLine>& lines) {
    double total = 0;
    for (const PricedLine& line : lines) total += line.money;
    return total;
}

/// The lines again, each now paying its share of `amount`, in proportion to what it paid before (in equal parts when
/// none paid anything). The shares are whole credits that add up to `amount` exactly: each line gets the whole part of
/// its exact share, the credits left over go one each to the lines with the largest remainders (the earlier line on a
/// tie), and a fraction of a credit in `amount` goes to the line with the largest share.
std::vector<PricedLine> sharedOut(std::vector<PricedLine> lines, double amount);
