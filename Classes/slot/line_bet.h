#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Symbols.h"
#include "slot/PayoutTable.h"
#include "slot/WonLine.h"

/// Up to five reels in a given order.
struct ReelList {
    std::array<int, kReelCount> reels{};
    int size = 0;

    void push_back(int reel) { reels[size++] = reel; }
    auto begin() const { return reels.begin(); }
    auto end() const { return reels.begin() + size; }
};

/// One winning run found on a line.
struct lineWin {
    int symbol = 0;
    LinePattern rows{};
    ReelList positions;  ///< The run's reels in win order; none for five jokers.
    ReelList jokers;     ///< The line's jokers; none for a shorter run of the joker itself.
    int length = 0;
    int payout = 0;  ///< The whole part of the multiplier.

    wonLineRecord record() const;
};

/// One payline: a row on each reel. It decides which symbols win on it, by the location's play modes, and what they
/// pay. Evaluation allocates nothing but the wins it reports.
class line_bet {
public:
    /// The rows of a pattern such as "2-1-1-1-2", counted from 0; nothing unless it is five rows from 1 to 4.
    static std::optional<LinePattern> parse(std::string_view text);

    /// Throws `std::invalid_argument` for a text that `parse` refuses.
    explicit line_bet(std::string_view text);

    const LinePattern& pattern() const { return rows; }

    /// Returns the line's pay in bets per line, appends its winning runs and adds the jokers' part to `jokerShare`.
    int evaluate(const SymbolField& field, const PayoutTable& payouts, std::vector<lineWin>& wins,
                 int& jokerShare) const;

private:
    LinePattern rows{};
};
