/*
 * Lists from ListBuilder are loaded into a distribution, either intact or with one fault, and the
 * tests read back its payouts, lines and load state and the fields it generates. The location and
 * the money pot multiplier are globals that a load uses or changes, so they outlive the
 * distribution itself. Fields depend on a seed taken from the engine clock, which the last test
 * sets by hand.
 */
#include <gmock/gmock.h>

#include <functional>

#include "core/Globals.h"
#include "core/Random.h"
#include "engine/app/Clock.h"
#include "slot/PlayModes.h"
#include "slot/velmor_distribution.h"
#include "tests/Classes/slot/ListBuilder.h"

namespace {

// Sets the global location before loading and leaves it set. A test that passes no location
// therefore goes back to 0, whatever the test before it used.
velmor_distribution loaded(const engine::ValueMap& list, int location = 0) {
    locationIndex = location;
    velmor_distribution distribution;
    distribution.load_from_dictionary(list);
    return distribution;
}

TEST(Distribution, RowsEightAndOnePriceTheScatterPair) {
    ListBuilder list;
    // Each row pays its own number for a run of three, so the multiplier read back tells which row
    // a symbol was given.
    for (int row = 0; row < kStripSymbolCount; ++row) list.payouts[row] = {0, 0, static_cast<double>(row)};

    // The pair's first symbol takes row 8 and its second row 1, and the symbols they displace take
    // the rows left free. With 4 and 0, symbol 8 gets row 4 and symbol 1 gets row 0.
    const std::pair<int, std::vector<double>> rowOfEachSymbol[] = {
        {5, {1, 0, 2, 3, 8, 5, 6, 7, 4, 9}},  // the pair is 4 and 0
        {1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},  // 8 and 1
        {7, {0, 3, 2, 1, 4, 5, 6, 7, 8, 9}},  // 8 and 3
    };
    for (const auto& [location, rows] : rowOfEachSymbol) {
        const auto payouts = loaded(list.build(), location).payouts();
        for (int symbol = 0; symbol < std::ssize(rows); ++symbol) {
            EXPECT_EQ(payouts->multiplier(symbol, 3), rows[symbol]) << "location " << location << ", symbol " << symbol;
        }
    }
}

TEST(Distribution, AFaultyListFailsItsLoad) {
    ASSERT_TRUE(loaded(ListBuilder().build()).is_loaded());

    // Each fault changes a fresh list that would otherwise load, as the assertion above proves, so
    // a failed load can be put down to that fault alone.
    const std::pair<const char*, std::function<void(ListBuilder&)>> faults[] = {
        {"no weights", [](auto& list) { list.weights[2] = {}; }},
        {"zero weights",
         [](auto& list) {
             list.weights[4] = {0, 0, 0};
         }},
        {"a negative weight",
         [](auto& list) {
             list.weights[0] = {5, -1};
         }},
        {"four reels", [](auto& list) { list.weights.pop_back(); }},
        {"a weight for symbol 14", [](auto& list) { list.weights[1] = ListBuilder::only(14); }},
        {"a payout for symbol 14", [](auto& list) { list.payouts.resize(15); }},
        {"a money pot that takes", [](auto& list) { list.switches["moneypot multiplier"] = -1; }},
        {"an endless money pot", [](auto& list) { list.switches["moneypot multiplier"] = 1e300; }},
        {"lines of the wrong kind", [](auto& list) { list.switches["line_patterns"] = "2-2-2-2-2"; }},
        {"a gap in the rows",
         [](auto& list) {
             list.switches["symbols_payouts"] = engine::ValueMap{{"1", engine::ValueMap{}}};
         }},
    };
    for (const auto& [name, damage] : faults) {
        ListBuilder list;
        damage(list);
        EXPECT_FALSE(loaded(list.build()).is_loaded()) << name;
    }
    // A pattern needs five numbers from 1 to 4, one row for each reel. These have none, too few,
    // too many, a row on either side of the range, a letter and a doubled dash.
    for (const char* pattern : {"", "1-1-1-1", "1-1-1-1-1-1", "0-1-1-1-1", "1-1-5-1-1", "1-1-x-1-1", "1-1--1-1-1"}) {
        ListBuilder list;
        list.lines[1] = {pattern};
        EXPECT_FALSE(loaded(list.build()).is_loaded()) << pattern;
    }
}

TEST(Distribution, AFailedLoadKeepsItsLinesButNotTheLastListsMoneyPot) {
    engine::ValueMap list = ListBuilder().build();
    // The result is dropped because this load is wanted for the global it sets. Without the 2 it
    // leaves behind, the 0 expected below could simply be the starting value.
    loaded(list);
    ASSERT_EQ(moneypotMultiplier, 2);

    list.erase("symbols_payouts");
    const velmor_distribution failed = loaded(list);
    EXPECT_FALSE(failed.is_loaded());
    EXPECT_EQ(*failed.lines(), ListBuilder().lines);
    EXPECT_EQ(moneypotMultiplier, 0);
}

TEST(Distribution, TheFieldFollowsItsSeedAndEachReelsOwnWeights) {
    ListBuilder list;
    // Symbol 1 has weight 0 and must never appear on the first reel, while the last reel keeps its
    // single symbol 6.
    list.weights[0] = {1, 0, 1, 1};
    velmor_distribution distribution = loaded(list.build());
    const auto fieldAt = [&](std::int64_t nanoseconds) {
        engine::clock().setNanoseconds(nanoseconds);
        SymbolField field;
        distribution.generate_field_by_distribution(field, clockSeed());
        return field;
    };

    EXPECT_EQ(fieldAt(123'456'789), fieldAt(123'456'789));
    std::set<int> firstReel, lastReel;
    // Fifty fields of four rows draw 200 symbols for the first reel, ample for three equal weights
    // to show up. The clock values are fixed, so the outcome repeats.
    for (std::int64_t tick = 1; tick <= 50; ++tick) {
        for (const auto& row : fieldAt(tick * 987'654'321)) {
            firstReel.insert(row.front());
            lastReel.insert(row.back());
        }
    }
    EXPECT_THAT(firstReel, testing::ElementsAre(0, 2, 3));
    EXPECT_THAT(lastReel, testing::ElementsAre(6));
}

}  // namespace
