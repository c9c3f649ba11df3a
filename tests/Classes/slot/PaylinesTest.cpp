/*
 * Line payment is checked twice over: by hand-written cases, and against LineOracle, which works
 * out the same wins separately on thousands of random fields. Wins are turned into the oracle's
 * form by described before they are compared. The alignment, pay type and location are globals, so
 * a test sets the ones it depends on before it evaluates. The last test covers how bet_hand adds
 * up its sets of lines.
 */
#include <gmock/gmock.h>

#include <random>

#include "core/Globals.h"
#include "slot/bet_hand.h"
#include "tests/support/LineOracle.h"

namespace {

using testing::ElementsAre;
using Win = LineOracle::Win;

constexpr int kJoker = kPlaySymbolJoker;

/// Symbol s pays 10 s + the run's length.
PayoutTable tellingPayouts() {
    PayoutTable payouts;
    for (int symbol = 0; symbol < kStripSymbolCount; ++symbol) {
        // The multiplier names both symbol and length: 23 can only be three of symbol 2. Runs of
        // one or two pay nothing.
        payouts.setRow(symbol, {0, 0, 10 * symbol + 3, 10 * symbol + 4, 10 * symbol + 5});
    }
    return payouts;
}

/// With fractions, ties, zeros and gaps, which is where the two pay types have their corners.
PayoutTable awkwardPayouts(std::mt19937& random) {
    PayoutTable payouts;
    for (int symbol = 0; symbol < PayoutTable::kSymbols; ++symbol) {
        PayoutTable::Row row;
        for (auto& multiplier : row) {
            // About one multiplier in eight keeps the row's initial value. The others are halves
            // from 0 to 5.5, so equal prices for different symbols are common.
            if (random() % 8 != 0) multiplier = static_cast<double>(random() % 12) / 2;
        }
        payouts.setRow(symbol, row);
    }
    return payouts;
}

std::vector<Win> described(const std::vector<lineWin>& wins) {
    std::vector<Win> result;
    for (const lineWin& win : wins) {
        const wonLineRecord line = win.record();
        // The direction comes from the first two reels. A run from 1 to 2 gives 1; one from 4 to 3
        // gives -1, because (4 + 1) % 5 is 0 and not 3.
        const int step = (line.reels[0] + 1) % kReelCount == line.reels[1] ? 1 : -1;
        result.push_back({line.symbol, line.length, line.multiplier, line.reels[0], step});
    }
    return result;
}

TEST(Paylines, EachModePaysItsOwnRuns) {
    const struct {
        int alignment;
        int type;
        LineOracle::Line line;
        std::vector<Win> wins;
    } cases[] = {
        {kPayLeftAligned, kPayBestSymbol, {1, 1, kJoker, 2, 1}, {{1, 3, 13}}},
        {kPayLeftAligned, kPayBestSymbol, {2, 1, 1, 1, 1}, {}},
        {kPayLeftOrRightAligned, kPayBestSymbol, {2, 1, 1, 1, 1}, {{1, 4, 14, 4, -1}}},
        {kPayLeftOrRightAligned, kPayBestSymbol, {1, 1, 2, 1, 1}, {}},
        {kPayAnywhere, kPayBestSymbol, {2, 1, 1, 4, 1}, {{1, 3, 13, 1}}},
        // The first location's scatter pair, 7 and 3, needs four.
        {kPayLeftAligned, kPayBestSymbol, {7, 7, 7, 1, 7}, {}},
        {kPayLeftAligned, kPayBestSymbol, {3, 3, 3, 3, 1}, {{3, 4, 34}}},
        {kPayAnywhere, kPayEverySymbol, {10, 10, 10, 11, 10}, {}},
        {kPayLeftOrRightAligned, kPayBestSymbol, {1, 1, kJoker, 2, 2}, {{2, 3, 23, 4, -1}}},
        {kPayLeftOrRightAligned, kPayEverySymbol, {1, 1, kJoker, 2, 2}, {{1, 3, 13}, {2, 3, 23, 4, -1}}},
        {kPayAnywhere, kPayEverySymbol, {kJoker, kJoker, kJoker, kJoker, kJoker}, {{kJoker, 5, 95}}},
    };
    locationIndex = 0;
    // On 1, 1, joker, 2, 2 the joker completes a run from either side, worth 13 and 23. The
    // best-symbol type keeps only the 23, the every-symbol type pays both.
    for (const auto& [alignment, type, line, expected] : cases) {
        payLinesMode = alignment;
        payType = type;
        std::vector<lineWin> wins;
        int jokerShare = 0;
        // The pattern reads the top row alone, so a field whose first row is the case's line is
        // enough.
        line_bet("1-1-1-1-1").evaluate({line}, tellingPayouts(), wins, jokerShare);
        EXPECT_EQ(described(wins), expected) << testing::PrintToString(line);
    }
}

TEST(Paylines, TheJokersShareIsTheirPartInEverySymbolOfTheLine) {
    locationIndex = 0;
    bet_hand::load_playmodes({});
    std::vector<lineWin> wins;
    // Starting at 100 shows that evaluate adds to the share it is given and does not overwrite it:
    // 63 / 3 is 21, which makes 121.
    int jokerShare = 100;
    // Of four entries, symbol 6 owes a third to the joker and the two strays a half each.
    const SymbolField field{{{6, 6, kJoker, 1, 2}}};
    EXPECT_EQ(line_bet("1-1-1-1-1").evaluate(field, tellingPayouts(), wins, jokerShare), 63);
    EXPECT_EQ(jokerShare, 100 + 63 / 3);
}

// The parameters are the alignment and the pay type, in the order in which std::tie unpacks them.
class PaylinesInMode : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(PaylinesInMode, AgreeWithTheOracleOnRandomFields) {
    std::tie(payLinesMode, payType) = GetParam();
    bet_hand hand;
    // The pattern 2-2-2-2-2 stands in both sets on purpose: a repeated line must be paid each time
    // it is played. Playing up to set 1 takes in all four lines.
    hand.load_lines({{"2-2-2-2-2", "1-2-3-4-3"}, {"4-3-2-1-1", "2-2-2-2-2"}});
    hand.bet_set(1);

    std::mt19937 random(1);
    std::size_t winsSeen = 0;
    for (int round = 0; round < 20'000; ++round) {
        // The scatter pair, whose symbols need a longer run, changes with the location, so the
        // rounds go through every location.
        locationIndex = round % kLocationCount;
        const PayoutTable payouts = awkwardPayouts(random);
        // A field of few kinds and many jokers, so that most lines have something to decide.
        const auto any = [&] { return static_cast<int>(random() % PayoutTable::kSymbols); };
        // At least one kind in four is a joker, and more are when any() happens to draw one too.
        const std::array kinds{kJoker, any(), any(), any()};
        SymbolField field;
        for (auto& row : field) std::ranges::generate(row, [&] { return kinds[random() % kinds.size()]; });

        const LineOracle oracle{payouts, locationScatterPairs[locationIndex], payLinesMode, payType};
        std::vector<Win> expected;
        int expectedPay = 0;
        for (const line_bet& line : hand.played_lines()) {
            LineOracle::Line symbols;
            // The text of a pattern counts rows from 1, but pattern() already counts from 0 and
            // can index the field directly.
            for (int reel = 0; reel < kReelCount; ++reel) symbols[reel] = field[line.pattern()[reel]][reel];
            std::ranges::copy(oracle.wins(symbols), std::back_inserter(expected));
            expectedPay += oracle.pay(symbols);
        }

        // The expected wins start empty in every round, so those of the hand must as well.
        hand.clear_wins();
        int jokerShare = 0;
        // An assertion ends the test at the first round that differs. The generator has a fixed
        // seed, so the round in the message can be reached again.
        ASSERT_EQ(hand.evaluate_finished_bet(field, payouts, jokerShare), expectedPay) << "round " << round;
        ASSERT_EQ(described(hand.wins()), expected) << testing::PrintToString(field);
        winsSeen += expected.size();
    }
    // Two empty lists of wins also agree; this makes sure that the rounds really had wins to
    // compare.
    EXPECT_GT(winsSeen, 10'000u);
}

INSTANTIATE_TEST_SUITE_P(All, PaylinesInMode, testing::Combine(testing::Values(0, 1, 2), testing::Values(0, 1)));

TEST(Paylines, SetsAddUpAsFarAsTheyExist) {
    bet_hand hand;
    EXPECT_EQ(hand.number_of_played_lines(), 0);

    hand.load_lines({{"1-1-1-1-1", "2-2-2-2-2"}, {"3-3-3-3-3"}});
    std::vector<std::tuple<int, int, std::size_t>> seen;
    // A set number out of range is brought to the nearest end, -1 to 0 and 9 to 3. Sets 2 and 3
    // have no lines here, so the number played stays at 3.
    for (const int set : {-1, 1, 2, 9}) {
        hand.bet_set(set);
        seen.emplace_back(hand.index(), hand.number_of_played_lines(), hand.current_lines().size());
    }
    using testing::FieldsAre;
    EXPECT_THAT(seen, ElementsAre(FieldsAre(0, 2, 2u), FieldsAre(1, 3, 1u), FieldsAre(2, 3, 0u), FieldsAre(3, 3, 0u)));
}

}  // namespace
