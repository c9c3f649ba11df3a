/*
 * Checks that paceFor cuts a difference into steps whose ticks together fill the given time, for
 * large, tiny, negative and zero differences alike.
 */
#include "slot/hud/CountUp.h"

#include <gtest/gtest.h>

namespace {

TEST(CountUp, TakesTheGivenTimeWhateverTheAmount) {
    constexpr double kSeconds = 0.35;
    const struct {
        double difference;
        double step;
        int ticks;
    } cases[]{{10, 1, 10}, {3, 0.5, 6}, {0.1, 0.25, 1}, {1'000'000, 90'909, 12}, {-10, -1, 10}, {0, 0.25, 1}};
    for (const auto& [difference, step, ticks] : cases) {
        const CountUp::Pace pace = CountUp::paceFor(difference, kSeconds);
        EXPECT_EQ(pace.step, step) << difference;
        EXPECT_NEAR(pace.tickSeconds, kSeconds / ticks, 1e-6) << difference;
    }
}

}  // namespace
