/*
 * Wins are checked at three stages: the ribbons that summarise the last win by run length, the
 * split of an amount among priced lines, and the rating and scoring of big wins. The inputs are
 * built by hand, so no reels are spun. Scoring works through globals, which are reset before every
 * mode and once more at the end.
 */
#include <gmock/gmock.h>

#include "core/Globals.h"
#include "reels/BigWin.h"
#include "reels/LastWin.h"

namespace {

PricedLine line(int length, double money) {
    return {{.length = length}, money};
}

TEST(LastWin, RibbonsShareTheBarByTheMoneyOfEachLength) {
    using Ribbon = LastWin::Ribbon;
    // Length 3 won 40 of 100 and length 5 won 60. The widths 125 and 188 split 313 in that ratio,
    // and the second ribbon starts at 137, leaving a gap of 12.
    EXPECT_THAT((LastWin{.lines = {line(5, 60), line(3, 20), line(3, 20)}}.ribbons()),
                testing::ElementsAre(Ribbon{3, 2, 0, 125}, Ribbon{5, 1, 137, 188}));
    EXPECT_THAT((LastWin{.lines = {line(3, 0), line(4, 0)}}.ribbons()), testing::IsEmpty());
}

TEST(PricedLine, SharesAnAmountInWholeCreditsByWhatEachLinePaid) {
    const struct {
        std::vector<double> paid;
        double amount;
        std::vector<double> shares;
    } cases[]{
        {{7, 7, 7, 7, 7, 7, 7, 7}, 55, {7, 7, 7, 7, 7, 7, 7, 6}},
        {{100, 300}, 1650, {413, 1237}},
        {{1, 2, 1}, 1000, {250, 500, 250}},
        // The remainders of a third are equal, so the first lines take the credits left over.
        {{5, 5, 5}, 1100, {367, 367, 366}},
        {{0, 0}, 9, {5, 4}},
        {{10, 30}, 12.5, {3, 9.5}},
        {{4}, 0, {0}},
    };
    // For 1650 paid on 100 and 300 the exact shares are 412.5 and 1237.5; the remainders tie, so
    // the first line gets 413. Lines that paid nothing split 9 evenly, as 5 and 4.
    for (const auto& [paid, amount, shares] : cases) {
        std::vector<PricedLine> lines;
        for (const double money : paid) lines.push_back(line(3, money));
        std::vector<double> shared;
        for (const PricedLine& each : sharedOut(lines, amount)) shared.push_back(each.money);
        EXPECT_EQ(shared, shares) << amount;
    }
    EXPECT_THAT(sharedOut({}, 100), testing::IsEmpty());
}

TEST(BigWin, EachLevelStartsExactlyAtItsMultiple) {
    int level = 1;
    for (const int multiple : {4, 6, 9, 12, 16, 20, 25, 30, 40}) {
        // One below a threshold must still give the level before it: 5 is level 2 and 6 is level
        // 3.
        EXPECT_EQ(bigWinLevel(multiple - 1), level);
        EXPECT_EQ(bigWinLevel(multiple), ++level);
    }
    EXPECT_EQ(bigWinLevel(1e12), kBigWinLevels);
}

TEST(BigWin, CountsByTheRuleOfTheTourney) {
    const std::pair<TourneyMode, int> scores[] = {
        {TourneyMode::Casual, 0}, {TourneyMode::MaxWin, 15}, {TourneyMode::BigWin, 2}, {TourneyMode::Credits, 0}};
    for (const auto& [mode, expected] : scores) {
        resetGlobals();
        gameMode = mode;
        // The largest multiple comes in the middle, so keeping the last one would give 5 instead
        // of 15. In every mode bigwinScore holds that largest multiple and maxwinScore the count
        // of three.
        for (const double multiple : {4, 15, 5}) scoreBigWin(multiple);
        EXPECT_EQ(score, expected);
        EXPECT_EQ(bigwinScore, 15);
        EXPECT_EQ(maxwinScore, 3);
    }
    resetGlobals();
}

}  // namespace
