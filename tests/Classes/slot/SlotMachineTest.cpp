/*
 * Whole runs of SlotMachine are driven without any display. A test shapes a list, loads it, calls
 * run to decide and book a spin, and then either ends it with finalStage or goes on through the
 * jackpot or free spin steps. The bet leaves the credits when the run is prepared, and the
 * winnings reach them only in the closing steps, so the order of these calls is part of what is
 * tested. Credits, counters and schedules live in globals shared with the machine, and the tests
 * read and set them directly.
 */
#include "slot/SlotMachine.h"

#include <gmock/gmock.h>

#include "core/GameConfig.h"
#include "core/Globals.h"
#include "core/Random.h"
#include "core/Tables.h"
#include "engine/app/Clock.h"
#include "engine/files/Files.h"
#include "tests/Classes/slot/ListBuilder.h"
#include "tests/support/TempFolder.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

constexpr int kJoker = kPlaySymbolJoker;
constexpr int kFree = kPlaySymbolFreeSpin;
constexpr int kBonus = kPlaySymbolBonus;
constexpr int kJackpot = kPlaySymbolJackpot;
constexpr int kOrb = kPlaySymbolOrb;

constexpr double kCredits = 1'000'000;
constexpr double kBet = 100;

/// The machine of the first location, whose scatter pair is 7 and 3, with an old hand playing all lines at `kBet`.
class Machine : public testing::Test, public SlotMachine {
protected:
    Machine() {
        engine::files().configure(ZARNOVA_ASSET_DIR, folder.path().string());
        engine::clock().setSeconds(1'700'000'000);
        // The reset must come before the values below, which it would wipe. The reference data is
        // already bound by now, so it relies on the reset keeping the same object.
        resetGlobals();
        seedRandom(1);
        reloadGameConfig();
        // Past the runs 8, 22 and 40, at which a new player is shown a feature, so that other
        // tests do not meet one by surprise.
        gameCount = 50;
        data.z_value = kCredits;
        data.stageCount = 9;
        data.BetSet = kBet;
    }

    void load(const ListBuilder& builder) {
        betHand = std::make_shared<bet_hand>();
        // Choosing the last set before any lines exist is fine, since the sets add up only as far
        // as the list supplies them.
        betHand->bet_set(bet_hand::kSetCount - 1);
        loadLocation(builder.build());
    }

    /// Decides a run and stops its reels.
    const spinState& run() {
        // The clock stands still unless it is moved, and a field seeded from the same instant
        // would come out the same.
        engine::clock().advanceNanoseconds(3'141'592'653);
        EXPECT_TRUE(runPrepare());
        // Stands in for the reels' movement: the state must say Running when the stopped run is
        // booked.
        data.slotState = SlotState::Running;
        bookStoppedRun();
        return data.spinResult;
    }

    // The closing steps of an ordinary run in their order: the win is settled into the credits
    // before clearRun discards the run. Tests call it themselves when they want to look at the
    // credits.
    void finalStage() override {
        finalizeRun();
        settleCredits();
        clearRun();
    }

    void showJackpotField(double win) override { jackpotWin = win; }
    void showCombo(int streak, bool bigWin, int multiple) override { combos.push_back({streak, bigWin, multiple}); }

    static int cellsShowing(int symbol) {
        int count = 0;
        for (const auto& row : currentField()) count += static_cast<int>(std::ranges::count(row, symbol));
        return count;
    }

    TempFolder folder;
    GameData& data = *_cData;
    ListBuilder list;
    // Starts at -1 so that a jackpot shown with a win of 0 can be told from one that was never
    // shown.
    double jackpotWin = -1;
    std::vector<std::tuple<int, bool, int>> combos;
};

TEST_F(Machine, ASpinTakesTheBetAndPaysItsLinesOnlyAtTheEnd) {
    // The fraction is dropped, so 3.9 pays 3. Each of the five lines plays a fifth of the bet,
    // which makes 3 bets won and, less the stake, 2 gained.
    list.payouts[2] = {0, 0, 3.9};
    load(list.showing({2, 2, 2, 4, 5}));
    run();
    EXPECT_EQ(data.z_value, kCredits - kBet);
    ASSERT_EQ(wonLines.size(), 5u);
    EXPECT_EQ(wonLines.back(), (wonLineRecord{3, 3, 2, {0, 1, 2, 1, 0}, {0, 1, 2, 3, 4}}));
    finalStage();
    EXPECT_EQ(data.z_value, kCredits + 2 * kBet);

    run();
    finalStage();
    EXPECT_EQ(data.lastKillStreak, 2);
    EXPECT_EQ(data.z_value, kCredits + 4 * kBet) << "an ordinary spin's combo share is not paid";
}

TEST_F(Machine, ASpinThatTheCreditsDoNotCoverTakesNothing) {
    load(list);
    data.z_value = kBet - 1;
    // Set away from the default so that the refused spin can be seen to put it back.
    data.defaultConfig = kReelConfigEnd;
    EXPECT_FALSE(runPrepare());
    EXPECT_EQ(data.z_value, kBet - 1);
    EXPECT_EQ(data.slotState, SlotState::CannotSpin);
    EXPECT_EQ(data.defaultConfig, kReelConfigDefault);

    // Credits equal to the bet are enough and may fall to exactly 0.
    data.z_value = kBet;
    run();
    EXPECT_EQ(data.z_value, 0);
}

TEST_F(Machine, TheSavingsBankGrowsMoreSlowlyAsItFills) {
    load(list);
    // Growth drops from 80 to 70 at exactly 5000. The last case ends at INT_MAX, so a growth above
    // 1 there would overflow the int.
    for (const auto& [before, growth] : {std::pair{4999, 80}, {5000, 70}, {80000, 2}, {INT_MAX - 1, 1}}) {
        data.LizardBank = before;
        run();
        EXPECT_EQ(data.LizardBank - before, growth);
    }
}

TEST_F(Machine, AListWithNoLinesOrNoFeaturePricesPaysNothing) {
    list.lines.clear();
    load(list.showing({2, 2, 2, 2, 2}));
    EXPECT_EQ(run().totalWin, 0);

    list = {};
    // Cutting the rows at kFree removes the prices of the feature symbols. Three bonus symbols
    // still award level 1, but its prize is 0.
    list.payouts.resize(kFree);
    load(list.showing({kBonus, kBonus, kBonus, 2, 4}));
    EXPECT_EQ(run().bonusLevel, 1);
    EXPECT_EQ(data.bonusGameSumm, 0);

    load(list.showing({kJackpot, kJackpot, kJackpot, 2, 4}));
    run();
    finalizeJackpot();
    EXPECT_EQ(jackpotWin, 0);
}

TEST_F(Machine, ScatterPairsCountOnceForEachFirstSymbol) {
    currentField() = {{
        {3, 7, 3, 0, 7},  // both sides: only the left one is marked
        {0, 0, 0, 7, 0},  // diagonals are no neighbours
        {7, 0, 0, 0, 0},
        {3, 7, 0, 0, 0},  // one second symbol serves two
    }};
    EXPECT_EQ(makeScatter(), 3);
    // Marks run row by row, five to a row: 1 for a counted 7 and -1 for the 3 it uses. The 3 at
    // entry 15 serves the 7 above it and the 7 to its right, yet is marked once. Pairs stand side
    // by side or one above the other.
    EXPECT_THAT(data.scatterMarks, ElementsAre(-1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 1, 0, 0, 0));
}

TEST_F(Machine, TheMoneyPotEndsAStreakPaysAgainInAJackpotAndNotInFreeSpins) {
    // Every row shows 7 beside 3, and each such pair pays the multiplier of 2 in bets.
    constexpr double kPot = kRowCount * 2 * kBet;
    load(list.showing({7, 3, 0, 2, 4}));
    EXPECT_EQ(run().totalWin, kPot);
    // The run won, but money pots alone do not carry a streak on.
    EXPECT_EQ(data.killStreakCount, 0);

    data.freeSpinCount = 1;
    ASSERT_TRUE(enterFreeSpins());
    // The pair is still drawn as scatter in a free spin, but it adds nothing to the win.
    EXPECT_EQ(drawFreeSpin()[0][0], kPlaySymbolScatter);
    EXPECT_EQ(bscr, 0);
    bookFreeSpin();
    finishFreeSpins();

    load(list.showing({7, 3, kJackpot, kJackpot, kJackpot}));
    run();
    finalizeJackpot();
    // The pot is counted once when the run is booked and again when the jackpot is finalized.
    EXPECT_EQ(data.spinWin, 2 * kPot + jackpotWin);
}

TEST_F(Machine, AJackpotTurnsItsReelsIntoJokersAndPaysNearItsBase) {
    // With the jokers every line is four of symbol 2, which pays 10 bets.
    for (const auto& [base, paid] : {std::pair{10, 10}, {40, 20}, {4, 6}}) {
        list.payouts[kJackpot] = {0, 0, static_cast<double>(base)};
        load(list.showing({kJackpot, 2, kJackpot, kJackpot, 4}));
        data.z_value = kCredits;
        autoSpinMode = true;
        run();
        // A jackpot switches automatic play off, so each case has to switch it on again.
        EXPECT_FALSE(autoSpinMode);
        ASSERT_TRUE(checkForJackPotspinsAndPrepareSpin());
        finalizeJackpot();
        EXPECT_THAT(currentField()[3], ElementsAre(kJoker, 2, kJoker, kJoker, 4));
        endJackpot();
        EXPECT_EQ(data.z_value, kCredits - kBet + paid * kBet) << "base " << base;
    }

    // Two reels with a jackpot symbol are one too few.
    load(list.showing({kJackpot, 2, kJackpot, 5, 4}));
    run();
    EXPECT_FALSE(checkForJackPotspinsAndPrepareSpin());
}

TEST_F(Machine, WhatAJackpotLeavesIsKnownBeforeItsShowWithABonusPrizeBesideIt) {
    list.payouts[kJackpot] = {0, 0, 40};
    load(list.showing({7, 3, kJackpot, kJackpot, kJackpot}));
    run();
    data.bonusGameSumm = 250.5;
    finalizeJackpot();
    EXPECT_EQ(linesWin, jackpotWin);
    addJackpotCombo(jackpotWin);
    // The forecast is taken before endJackpot changes the credits, and the two must agree to the
    // last credit.
    const double after = creditsAfterRun();
    endJackpot();
    EXPECT_EQ(data.z_value, after);
    // The pots are paid twice, the jackpot pays 20 bets, half its base of 40, and the bonus prize
    // of 250.5 is rounded up to 251.
    EXPECT_EQ(after, kCredits - kBet + 2 * kRowCount * 2 * kBet + 20 * kBet + 251);
}

TEST_F(Machine, FreeSpinsTurnTheirSymbolsIntoJokersAndPayNearTheirBase) {
    // Ten spins at 2 bets make a base of 20. The total is held between half and one and a half
    // times that, so winning nothing pays 10 bets and winning 1000 pays 30.
    list.payouts[kFree] = {0, 0, 2};
    // Three jokers on the top line of five: each free spin wins a fifth of the run's multiplier, in bets.
    for (const auto& [run3, paid] : {std::pair{0.0, 10.0}, {500.0, 30.0}}) {
        list.payouts[kJoker] = {0, 0, run3};
        // Without this the three jokers would also make a run of four with the 2 beside them, and
        // the spin's win would not depend on the joker's price alone.
        list.payouts[2] = list.payouts[4] = {};
        load(list.showing({kFree, kFree, kFree, 2, 4}));
        data.z_value = kCredits;
        EXPECT_EQ(run().freeSpinsAwarded, 10);
        ASSERT_TRUE(enterFreeSpins());

        int spins = 0;
        for (; makeBonusSpin(); ++spins) {
            // The field is returned as drawn, with its free spin symbols, while currentField
            // already holds the jokers put in their place.
            EXPECT_EQ(drawFreeSpin()[0][0], kFree);
            // A spin that wins nothing may give up a joker for an orb, rarely.
            const int corner = currentField()[0][0];
            EXPECT_TRUE(corner == kJoker || (run3 == 0 && corner == kPlaySymbolOrb)) << corner;
            EXPECT_EQ(bscr, run3 * kBet / 5);
            bookFreeSpin();
        }
        EXPECT_EQ(spins, 10);
        EXPECT_EQ(finishFreeSpins(), paid * kBet);
        finalStage();
        EXPECT_EQ(data.z_value, kCredits - kBet + paid * kBet);
        // Once the free spins have ended, the machine must be back on its ordinary reels.
        EXPECT_EQ(data.playingReelConfig, kReelConfigDefault);
    }
}

TEST_F(Machine, TheBonusPrizeIsDrawnAroundItsPrice) {
    list.payouts[kBonus] = {0, 0, 0, 20};
    list.switches["bonusgames bet"] = true;
    load(list.showing({kBonus, kBonus, 2, kBonus, kBonus}));
    constexpr int kDraws = 2000;
    // Four bonus symbols reach the fourth payout entry, 20, of which the prize is a fifth in bets:
    // 400 credits.
    constexpr double kPrice = 20 * kBet / 5;
    double sum = 0, squares = 0;
    for (int draw = 0; draw < kDraws; ++draw) {
        engine::clock().advanceNanoseconds(sideRandom());
        ASSERT_EQ(run().bonusLevel, 2);
        sum += data.bonusGameSumm;
        squares += std::pow(data.bonusGameSumm - kPrice, 2);
        // Nothing is forced while the test draws.
        data.nextScheduledBonusSpin = -1;
    }
    // With a spread of 60 credits, the mean of 2000 draws strays by about 1.3, so the tolerance of
    // 6 leaves ample room for chance.
    EXPECT_NEAR(sum / kDraws, kPrice, 0.015 * kPrice);
    EXPECT_NEAR(std::sqrt(squares / kDraws), 0.15 * kPrice, 0.015 * kPrice);
}

TEST_F(Machine, EachModeCountsFeatureSymbolsItsOwnWay) {
    // The eighth run of a new player has them on the top row of the first two reels and at the foot of the last.
    const struct {
        int mode;
        double bet;
        int counted;
    } cases[] = {{0, kBet, 2}, {1, kBet, 0}, {1, static_cast<double>(levelMaxBets[9]), 3}, {2, kBet, 3}, {3, kBet, 0}};
    // Mode 0 counts the two on the leading reels, mode 2 all three wherever they stand, and mode 3
    // none. Mode 1 counts them at the level's highest bet but not at the smaller one.
    for (const auto& [mode, bet, counted] : cases) {
        list.switches["special symbol mode"] = mode;
        load(list);
        gameCount = 8;
        data.BetSet = bet;
        EXPECT_EQ(run().freeSpinSymbols, counted) << "mode " << mode << ", bet " << bet;
    }
}

TEST_F(Machine, ANewPlayerMeetsEachFeatureOnceAndNoneOtherwise) {
    load(list.showing({kFree, kBonus, kJackpot, 2, 4}));
    std::map<int, std::array<int, 3>> shown;
    // The loop has no step of its own because run advances gameCount.
    for (gameCount = 0; gameCount <= 41;) {
        const int number = gameCount;
        run();
        const std::array counts{cellsShowing(kFree), cellsShowing(kBonus), cellsShowing(kJackpot)};
        if (counts != std::array{0, 0, 0}) shown[number] = counts;
    }
    // Runs 8, 22 and 40 show three of one feature although the weights would put all three kinds
    // on the field. From 41 the weights apply, with one feature symbol left on each reel.
    EXPECT_EQ(shown, (decltype(shown){{8, {3, 0, 0}}, {22, {0, 3, 0}}, {40, {0, 0, 3}}, {41, {1, 1, 1}}}));
    EXPECT_THAT(currentField()[3], ElementsAre(kOrb, kOrb, kOrb, 2, 4)) << "a reel's repeats become orbs";

    gamePlayStatus = 3;
    run();
    EXPECT_THAT(currentField()[0], ElementsAre(7, 8, 9, 2, 4)) << "no features once a tourney has its result";
}

TEST_F(Machine, OrbsScoreInTheOrbTourneyOnly) {
    load(list.showing({kOrb, 2, 4, 5, 6}));
    run();
    gameMode = TourneyMode::Orbs;
    run();
    // Four orbs show in each run. Both runs add to levelupScore, but only the second, played in
    // the orb mode, adds to score.
    EXPECT_EQ(levelupScore, 8);
    EXPECT_EQ(score, 4);
}

TEST_F(Machine, AScheduleForcesItsFeatureAndMovesOn) {
    load(list.showing({2, kFree, 4, 5, 6}));
    // The free spins are due in the next run and the bonus game in the one after, so each call of
    // run below has a single feature to force.
    data.nextScheduledBonusSpin = data.currentSpin + 1;
    data.nextScheduledBonusGame = data.currentSpin + 2;

    EXPECT_EQ(run().freeSpinsAwarded, 10);
    EXPECT_TRUE(checkSymbol(kFree, 0) && checkSymbol(kFree, 2)) << "the leftmost reels without one";
    // Reel 1 brings its own symbol and the schedule adds two, just enough for the feature.
    EXPECT_EQ(cellsShowing(kFree), 3);
    EXPECT_THAT(data.nextScheduledBonusSpin - data.currentSpin, AllOf(Ge(300), Le(349)));

    EXPECT_EQ(run().bonusLevel, 1);
    EXPECT_THAT(data.nextScheduledBonusGame - data.currentSpin, AllOf(Ge(300), Le(349)));
    // The two schedules must not fall on the same spin.
    EXPECT_NE(data.nextScheduledBonusGame, data.nextScheduledBonusSpin);
}

TEST_F(Machine, TwoJackpotSymbolsLeaveAScheduleBehind) {
    load(list.showing({kJackpot, kJackpot, 2, 4, 5}));
    // The spin falls due in this run, but nothing is forced onto a field with two jackpot symbols,
    // and the schedule keeps its old value.
    const int due = data.nextScheduledBonusGame = data.currentSpin + 1;
    EXPECT_EQ(run().bonusSymbols, 0);
    EXPECT_EQ(data.nextScheduledBonusGame, due);
}

TEST_F(Machine, TheLuckCycleVisitsTheEndAndLongPlayStaysThereUntilTheCreditsFall) {
    load(list);
    const auto spinsWhile = [&](int config) {
        int spins = 0;
        // The limit of 1000 ends the loop when the configuration never changes, so a result of
        // 1000 means that it stayed.
        for (; data.defaultConfig == config && spins < 1000; ++spins) run();
        return spins;
    };
    // Plays out the default stretch already under way, so that the stretches measured next are
    // whole ones.
    spinsWhile(kReelConfigDefault);
    // The spin that switches is the first of the 15 to 19.
    EXPECT_THAT(spinsWhile(kReelConfigEnd) + 1, AllOf(Ge(15), Le(19)));
    EXPECT_THAT(spinsWhile(kReelConfigDefault), AllOf(Ge(90), Le(110)));

    data.anifarmingCount = 1;
    EXPECT_EQ(spinsWhile(kReelConfigEnd), 1000);
    // Play leaves the end configuration only when the credits are down to a tenth to three tenths
    // of what they were. At 100 a run, a thousand runs cost 100,000 out of about a million, so
    // that point is not reached without help.
    EXPECT_THAT(data.moneyForSwitch / data.moneyBeforeSwitch, AllOf(Ge(0.1), Le(0.3)));
    data.z_value = data.moneyForSwitch;
    EXPECT_EQ(spinsWhile(kReelConfigEnd), 1);
    EXPECT_FALSE(data.anitifarmingOn);
}

TEST_F(Machine, TheDoubledRunComesLessOftenAtHighLevelsAndDoublesNothing) {
    load(list.showing({2, 2, 2, 4, 5}));
    for (const auto& [levelIndex, period] : {std::pair{9, 10}, {20, 14}}) {
        data.stageCount = levelIndex;
        // Restarts the count, so that the period is measured from its beginning for both levels.
        data.next2xCount = 0;
        int spins = 1;
        while (run().twoXFlag == 0) ++spins;
        EXPECT_EQ(spins, period);
        EXPECT_EQ(data.playingReelConfig, kReelConfigDoubled);
        // Five lines at a fifth of the bet pay 3 each, which is 3 bets in all; a doubled win would
        // be 6.
        EXPECT_EQ(data.spinWin, 3 * data.BetNow);
    }
}

TEST_F(Machine, AStreakGrowsToNineAndStartsOver) {
    data.BetNow = kBet;
    std::vector<double> shares;
    // The first win of a streak earns no share and each further one 0.1 more, up to 0.8 for the
    // ninth. The tenth begins again at 0, and so does a win after a loss.
    for (const double win : {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1}) shares.push_back(checkKillStreak(win, true));
    const std::vector<double> expected{0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0, 0.1, 0, 0};
    EXPECT_THAT(shares, testing::Pointwise(testing::DoubleNear(1e-9), expected));
}

TEST_F(Machine, AnOrdinarySpinIsABigWinByWhatItPaysWithoutItsComboShare) {
    // A line of one bet and four money pots of a fifth: 1.8 bets, which the third win's share of 0.2 would make 2.
    list.payouts[2] = {0, 0, 1};
    list.switches["moneypot multiplier"] = 0.2;
    load(list.showing({2, 2, 2, 7, 3}));
    for (int spins = 0; spins < 3; ++spins) run();
    EXPECT_EQ(data.spinWin, 1.8 * kBet);
    // The first win shows no combo. The multiple of 1.8 is cut down to 1, so the third win is not
    // a big one.
    EXPECT_THAT(combos, ElementsAre(std::tuple{2, false, 1}, std::tuple{3, false, 1}));
}

TEST_F(Machine, TheLevelRisesWithItsExperienceAndStartsFromNone) {
    load(list);
    run();
    // One point short of the threshold must not raise the level; the point added below reaches it
    // exactly.
    data.XP = levelXP[9] - 1;
    EXPECT_FALSE(checkStage());
    ++data.XP;
    EXPECT_TRUE(checkStage());
    EXPECT_EQ(data.stageCount, 10);
    EXPECT_EQ(data.XP, 0);
    EXPECT_THAT(data.betStats, testing::IsEmpty());
}

TEST_F(Machine, WithoutAListTheStripsFillTheFieldHoweverShortTheyAre) {
    data.ReelConfig[kReelConfigDefault] = {};
    auto& copies = data.ReelConfig[kReelConfigDefault];
    // The first index is the symbol and the second the reel. Reel 0 gets four single symbols for
    // four rows, so every row must show a different one.
    for (const int symbol : {1, 2, 4, 5}) copies[symbol][0] = 1;
    // Three copies are fewer than the four rows, so this strip has to repeat to fill its reel. The
    // last three reels have no strip at all and show symbol 0.
    copies[6][1] = 3;
    loadLocation({});
    for (int spin = 0; spin < 5; ++spin) {
        run();
        std::set<int> firstReel;
        for (const auto& row : currentField()) {
            firstReel.insert(row[0]);
            EXPECT_THAT(row, ElementsAre(testing::_, 6, 0, 0, 0));
        }
        EXPECT_THAT(firstReel, ElementsAre(1, 2, 4, 5)) << "no strip position shows twice";
    }
}

}  // namespace
