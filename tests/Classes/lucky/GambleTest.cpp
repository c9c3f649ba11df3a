/*
 * Plays the double-or-nothing style gamble round by round: a pick fixes the outcome, settling
 * applies it to the sum, and the next round opens another pick. The outcome comes from the clock's
 * second, so the fixture steers it by setting the clock.
 */
#include <gmock/gmock.h>

#include "tests/support/GambleLuck.h"

namespace {

using State = Gamble::State;

class GambleRounds : public testing::Test {
protected:
    GambleRounds() { engine::clock().setSeconds(1'700'000'000); }

    void play(Side side, State outcome) {
        engine::clock().setSeconds(nextSecondThat(outcome));
        ASSERT_TRUE(gamble.pick(side));
        ASSERT_EQ(gamble.state(), outcome);
        gamble.settle();
        gamble.beginNextRound();
    }

    // Declared before the gamble, which writes to it and so must not outlive it.
    lrHistoryType history;
    Gamble gamble{250, history};
};

TEST_F(GambleRounds, EachWinAddsTheStakeAndTheFourthIsTheLast) {
    // Each win adds the stake of 250, not double the sum; after 1250 a fifth pick is refused.
    for (const double sum : {500, 750, 1000, 1250}) {
        play(Side::Left, State::Won);
        EXPECT_EQ(gamble.summ(), sum);
    }
    EXPECT_FALSE(gamble.pick(Side::Left));
}

TEST_F(GambleRounds, ALossTakesAllAndThePrizeLayOnTheOtherSide) {
    play(Side::Right, State::Won);
    play(Side::Left, State::Won);
    play(Side::Left, State::Lost);
    EXPECT_EQ(gamble.summ(), 0);
    EXPECT_FALSE(gamble.pick(Side::Left));
    // The history notes where the prize lay, 0 for left and 1 for right; the lost pick on the left
    // therefore adds 1.
    EXPECT_THAT(std::span(history.data).first(history.num), testing::ElementsAre(1, 0, 1));
}

TEST_F(GambleRounds, ASecondPickOfARoundIsRefused) {
    ASSERT_TRUE(gamble.pick(Side::Left));
    EXPECT_FALSE(gamble.pick(Side::Right));
    EXPECT_EQ(gamble.pickedSide(), Side::Left);
    EXPECT_EQ(history.num, 1);
}

TEST_F(GambleRounds, ItEndsOnceAndNothingChangesTheSumAfterwards) {
    play(Side::Left, State::Won);
    EXPECT_TRUE(gamble.end());
    EXPECT_FALSE(gamble.end());
    gamble.beginNextRound();
    EXPECT_FALSE(gamble.pick(Side::Left));
    gamble.settle();
    EXPECT_EQ(gamble.summ(), 500);
}

TEST_F(GambleRounds, SixSecondsInTenWinWhicheverSideIsPicked) {
    const auto outcomeOf = [this](Side side) {
        Gamble fresh(1, history);
        fresh.pick(side);
        return fresh.state();
    };
    constexpr int kSeconds = 20'000;
    int wins = 0;
    for (int second = 0; second < kSeconds; ++second) {
        const State early = outcomeOf(Side::Left);
        // Still the same second, so neither the later moment nor the other side may change the
        // outcome.
        engine::clock().advanceNanoseconds(900'000'000);
        ASSERT_EQ(outcomeOf(Side::Right), early);
        engine::clock().advanceNanoseconds(100'000'000);
        wins += early == State::Won;
    }
    EXPECT_NEAR(wins, 0.6 * kSeconds, 0.015 * kSeconds);
}

}  // namespace
