/*
 * Reads line patterns and works out what a line pays on a finished field. `evaluate` picks the
 * line's five symbols and asks `candidatesOn`, which uses bit sets, whether a run is possible at
 * all. If so, a `LineReading` sorts the symbols by reel, finds each candidate's run under the
 * present play modes, and appends the paid runs to `wins`. The global modes decide where a run may
 * lie and whether one symbol or all of them pay.
 */
#include "slot/line_bet.h"

#include <bit>
#include <charconv>
#include <stdexcept>
#include <string>

#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/Tables.h"
#include "slot/PlayModes.h"

namespace {

/// Bit s stands for symbol s.
using SymbolSet = unsigned;
/// Bit r stands for reel r.
using ReelSet = std::uint8_t;
using LineSymbols = std::array<int, kReelCount>;

constexpr int kShortestRun = 3;
constexpr int kShortestPairRun = 4;
// A power of two, because symbols are masked with `kSymbolBits - 1` to stay inside the tables of
// this size.
constexpr int kSymbolBits = 16;
// Free spin, bonus and jackpot symbols are taken out here, so they are not paid as runs on a line.
constexpr SymbolSet kLineSymbols = ~(1u << kPlaySymbolFreeSpin | 1u << kPlaySymbolBonus | 1u << kPlaySymbolJackpot);

/// The symbols that a cell can count as: its own, or for a joker all of them.
constexpr auto kStandsFor = [] {
    std::array<SymbolSet, kSymbolBits> sets{};
    for (int symbol = 0; symbol < kSymbolBits; ++symbol) sets[symbol] = 1u << symbol;
    sets[kPlaySymbolJoker] = ~0u;
    return sets;
}();

/// The symbols with three matches where a run may lie. Most lines have none, and are done with here.
SymbolSet candidatesOn(const LineSymbols& symbols) {
    const auto on = [&](int reel) { return kStandsFor[symbols[reel] & (kSymbolBits - 1)]; };
    if (payLinesMode == kPayAnywhere) {
        // Sets of symbols seen at least once, twice and three times. For A, B, joker, A, C, the
        // joker brings A and B to two and the fourth reel brings A to three, so A is the
        // candidate.
        SymbolSet once = 0, twice = 0, thrice = 0;
        for (int reel = 0; reel < kReelCount; ++reel) {
            // The highest count is updated first; in the opposite order one reel would count
            // several times.
            thrice |= twice & on(reel);
            twice |= once & on(reel);
            once |= on(reel);
        }
        return thrice & kLineSymbols;
    }
    // A run from the left needs reels 0 to 2 and one from the right reels 2 to 4, so the middle
    // reel is required either way. This is a first sieve: `hasWon` still applies the longer
    // minimum of the scatter pair.
    const SymbolSet left = on(0) & on(1);
    const SymbolSet right = payLinesMode == kPayLeftOrRightAligned ? on(3) & on(4) : 0;
    return (left | right) & on(2) & kLineSymbols;
}

ReelList ascending(ReelSet reels) {
    ReelList list;
    // Each round takes the lowest set bit and clears it: 0b10110 gives reels 1, 2 and 4.
    for (; reels != 0; reels &= reels - 1) list.push_back(std::countr_zero(reels));
    return list;
}

/// A symbol's run on a line. A length of 0 is no win.
struct Run {
    int symbol = 0;
    int length = 0;
    bool fromRight = false;
};

/// The symbols under one line, sorted by where they stand.
class LineReading {
public:
    LineReading(const LinePattern& rows, const LineSymbols& symbols) : rows(rows) {
        for (int reel = 0; reel < kReelCount; ++reel) {
            const int symbol = symbols[reel] & (kSymbolBits - 1);
            symbolRuns[symbol] |= 1 << reel;
            present |= 1u << symbol;
        }
    }

    bool isAllJokers() const { return present == 1u << kPlaySymbolJoker; }

    /// Pays the winner with the best multiplier; the lower symbol on a tie.
    int evaluate_max_line(SymbolSet candidates, const PayoutTable& payouts, std::vector<lineWin>& wins) const {
        // Only the whole part of the best multiplier is remembered, and the next winner is compared with that.
        int best = -1;
        Run bestRun;
        // Three jokers make every line symbol a candidate, and `present` cuts these down to the
        // symbols on the line. The lowest bit comes first, which together with the strict
        // comparison settles ties.
        for (SymbolSet left = candidates & present; left != 0; left &= left - 1) {
            const Run run = hasWon(std::countr_zero(left));
            const double multiplier = payouts.multiplier(run.symbol, run.length);
            if (run.length > 0 && multiplier > best) {
                best = saturatedInt(multiplier);
                bestRun = run;
            }
        }
        return evaluate_occurences_of_symbols(bestRun, payouts, wins);
    }

    int evaluate_all_lines(SymbolSet candidates, const PayoutTable& payouts, std::vector<lineWin>& wins) const {
        int pay = 0;
        for (SymbolSet left = candidates & present; left != 0; left &= left - 1) {
            const Run run = hasWon(std::countr_zero(left));
            // Leaves out a run without a multiplier before it can reach `wins`.
            if (payouts.multiplier(run.symbol, run.length) == 0) continue;
            addSaturated(pay, evaluate_occurences_of_symbols(run, payouts, wins));
        }
        return pay;
    }

    /// The part of the line's pay that the statistics put down to its jokers.
    float jokerShare() const {
        const int jokerCount = std::popcount(jokers());
        if (jokerCount == 0) return 0;
        float sum = 0;
        for (SymbolSet left = present & ~(1u << kPlaySymbolJoker); left != 0; left &= left - 1) {
            const int own = std::popcount(symbolRuns[std::countr_zero(left)]);
            // For A, A, joker, A, B the shares are 1/4 for A and 1/2 for B. Their sum of 0.75 is
            // divided by the three kinds present, the joker included, which gives 0.25.
            sum += static_cast<float>(jokerCount) / static_cast<float>(own + jokerCount);
        }
        return sum / static_cast<float>(std::popcount(present));
    }

    ReelSet jokers() const { return symbolRuns[kPlaySymbolJoker]; }

private:
    Run hasWon(int symbol) const {
        const ScatterPair pair = locationScatterPairs[locationIndex];
        // The two symbols of the location's scatter pair need four matches on a line, the others
        // three.
        const int need = symbol == pair.first || symbol == pair.second ? kShortestPairRun : kShortestRun;
        const ReelSet matches = symbolRuns[symbol] | jokers();

        // Reel 0 is the lowest bit, so 0b10111 is a run of 3 from the left but has 4 matches when
        // they may lie anywhere.
        const int length = payLinesMode == kPayAnywhere ? std::popcount(matches) : std::countr_one(matches);
        if (length >= need) return {symbol, length};
        if (payLinesMode == kPayLeftOrRightAligned) {
            // Moves reel 4 to the top bit of the byte: 0b11100 becomes 0b11100000, a run of 3 from
            // the right. Trying the left first loses nothing, since runs of three from both ends
            // would fill all five reels.
            const int fromRight = std::countl_one(static_cast<ReelSet>(matches << (8 - kReelCount)));
            if (fromRight >= need) return {symbol, fromRight, true};
        }
        return {symbol, 0};
    }

    ReelList positionsOf(const Run& run) const {
        // Here the positions leave out the jokers, which are reported as helpers. In the aligned
        // modes a run's positions include the jokers inside it.
        if (payLinesMode == kPayAnywhere) return ascending(symbolRuns[run.symbol]);
        ReelList list;
        // A run from the right is listed as 4, 3, 2; `lineWin::record` reads the direction from
        // this order.
        for (int i = 0; i < run.length; ++i) list.push_back(run.fromRight ? kReelCount - 1 - i : i);
        return list;
    }

    /// Reports the run and returns its pay, if the table has an entry for it.
    int evaluate_occurences_of_symbols(const Run& run, const PayoutTable& payouts, std::vector<lineWin>& wins) const {
        const std::optional<double> multiplier = payouts.find(run.symbol, run.length);
        if (!multiplier) return 0;
        const int pay = saturatedInt(*multiplier);
        // In a run of jokers the positions are the jokers already, so they are not listed again as
        // helpers.
        const ReelList helpers = run.symbol == kPlaySymbolJoker ? ReelList{} : ascending(jokers());
        wins.push_back({run.symbol, rows, positionsOf(run), helpers, run.length, pay});
        return pay;
    }

    const LinePattern& rows;
    std::array<ReelSet, kSymbolBits> symbolRuns{};
    SymbolSet present = 0;
};

/// Kept out of line, so that the many lines without a candidate pay nothing for its registers and stack.
[[gnu::noinline]] int payLine(const LineReading& line, const LinePattern& rows, SymbolSet candidates,
                              const PayoutTable& payouts, std::vector<lineWin>& wins, int& jokerShare) {
    // Five jokers are paid once as the joker's own full run, whatever the pay type, and all reels
    // are listed as helpers.
    if (line.isAllJokers()) {
        const int pay = saturatedInt(payouts.multiplier(kPlaySymbolJoker, kReelCount));
        wins.push_back({kPlaySymbolJoker, rows, {}, ascending(line.jokers()), kReelCount, pay});
        return pay;
    }
    const int pay = payType == kPayBestSymbol ? line.evaluate_max_line(candidates, payouts, wins)
                                              : line.evaluate_all_lines(candidates, payouts, wins);
    // A pay of 40 with a share of 0.25 adds 10 to the running total.
    jokerShare = saturatedInt(static_cast<float>(jokerShare) + static_cast<float>(pay) * line.jokerShare());
    return pay;
}

}  // namespace

wonLineRecord lineWin::record() const {
    // A win without positions, such as five jokers, is recorded from reel 0 rightwards.
    const int first = positions.size > 0 ? positions.reels[0] : 0;
    const int step = positions.size > 1 && positions.reels[1] < first ? -1 : 1;
    wonLineRecord line{payout, length, symbol, rows};
    // Lists every reel once, starting with the run: positions 4, 3, 2 give 4, 3, 2, 1, 0. Adding
    // `kReelCount` keeps the sum from going negative when counting down.
    for (int i = 0; i < kReelCount; ++i) line.reels[i] = (first + step * i + kReelCount) % kReelCount;
    return line;
}

std::optional<LinePattern> line_bet::parse(std::string_view text) {
    LinePattern rows{};
    const char* at = text.data();
    const char* const end = at + text.size();
    for (int reel = 0; reel < kReelCount; ++reel) {
        if (reel > 0 && (at == end || *at++ != '-')) return std::nullopt;
        int row = 0;
        // Without digits, or with a number too large for an int, `row` stays 0 and fails the range
        // check below, so the error code need not be read.
        at = std::from_chars(at, end, row).ptr;
        if (row < 1 || row > kRowCount) return std::nullopt;
        // Rows are written from 1 and stored from 0: "1-2-1-2-1" becomes 0, 1, 0, 1, 0.
        rows[reel] = row - 1;
    }
    // Text left over after the last row makes the pattern invalid.
    return at == end ? std::optional(rows) : std::nullopt;
}

line_bet::line_bet(std::string_view text) {
    const std::optional<LinePattern> parsed = parse(text);
    if (!parsed) throw std::invalid_argument("not a line pattern: " + std::string(text));
    rows = *parsed;
}

int line_bet::evaluate(const SymbolField& field, const PayoutTable& payouts, std::vector<lineWin>& wins,
                       int& jokerShare) const {
    // The field is indexed by row and then by reel.
    const LineSymbols lineSymbols{field[rows[0]][0], field[rows[1]][1], field[rows[2]][2], field[rows[3]][3],
                                  field[rows[4]][4]};
    const SymbolSet candidates = candidatesOn(lineSymbols);
    // Leaves `wins` and `jokerShare` untouched. A line of five jokers gets past this, since it has
    // every line symbol as a candidate.
    if (candidates == 0) return 0;
    return payLine(LineReading(rows, lineSymbols), rows, candidates, payouts, wins, jokerShare);
}
