#pragma once

#include <span>
#include <vector>

#include "engine/files/Value.h"
#include "slot/line_bet.h"
#include "slot/velmor_distribution.h"

/// The machine's line sets and the player's choice among them. The sets are cumulative: choosing set k plays the
/// lines of sets 0 to k.
class bet_hand {
public:
    static constexpr int kSetCount = 4;

    /// Appends the sets, whose patterns must be valid.
    void load_lines(const LineSets& lineSets);
    /// Sets the three play modes of "slot/PlayModes.h" from a distribution list.
    static void load_playmodes(const engine::ValueMap& dictionary);

    /// Chooses a set, held within 0 to 3.
    void bet_set(int k);
    int index() const { return betSetIndex; }

    /// The lines that the chosen set adds; none when the list has no such set.
    std::span<const line_bet> current_lines() const;
    /// The lines of every existing set up to the chosen one.
    std::span<const line_bet> played_lines() const;
    int number_of_played_lines() const { return static_cast<int>(played_lines().size()); }

    /// Returns what the played lines pay, in bets per line, and appends their winning runs to `wins`.
    int evaluate_finished_bet(const SymbolField& field, const PayoutTable& payouts, int& jokerShare);
    const std::vector<lineWin>& wins() const { return winTuples; }
    void clear_wins() { winTuples.clear(); }

private:
    /// The number of lines in the first `sets` sets.
    std::size_t lines_in(std::size_t sets) const;

    int betSetIndex = 0;
    std::vector<line_bet> allLines;
    std::vector<std::size_t> setEnds;  ///< Where each set ends in `allLines`.
    std::vector<lineWin> winTuples;
};
