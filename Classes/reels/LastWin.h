#pragma once

#include <string_view>
#include <vector>

#include "reels/PricedLine.h"

/// A finished win, and what its banner says about it.
struct LastWin {
    /// The money of the lines of one length, as a stretch of the banner's bar.
    struct Ribbon {
        int length = 0;
        int lineCount = 0;
        int left = 0;
        int width = 0;

        bool operator==(const Ribbon&) const = default;
    };

    /// The whole bar, on the 960 x 640 window.
    static constexpr int kRibbonsWidth = 325;

    std::vector<PricedLine> lines;
    double win = 0;
    double bet = 0;
    bool megaline = false;
    bool spinOfFaith = false;
    bool freeSpin = false;

    /// The win in bets, to one decimal.
    double multiple() const;
    bool showsMultiple() const { return win >= 1.5 * bet; }
    /// The frame that names a special spin; empty for any other.
    std::string_view variantTitle() const;
    /// From the shortest lines to the longest.
    std::vector<Ribbon> ribbons() const;
};
