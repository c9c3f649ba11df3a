/*
 * Bends the progress of an action with curves that are plain functions of a time from 0 to 1.
 * Sine, exponential and back are written as slow starts, and two adaptors derive their other forms
 * by mirroring. The bounce is written directly as an ending. `ease` applies the chosen curve while
 * the action plays.
 */
#include <cmath>
#include <numbers>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

using std::numbers::pi;

/// The curve that ends the way `in` starts.
template <class Curve>
auto outOf(Curve in) {
    return [in](double t) { return 1 - in(1 - t); };
}

template <class Curve>
auto inOutOf(Curve in) {
    // Both halves meet at 0.5, since `in(1)` is 1. At 0.75 the second half gives 1 - in(0.5) / 2.
    return [in](double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

double sine(double t) {
    return 1 - std::cos(t * pi / 2);
}

double exponential(double t) {
    // The formula alone gives 2^-10 at 0, about 0.001, so the start is set apart to be exact.
    return t == 0 ? 0 : std::exp2(10 * (t - 1));
}

double back(double t) {
    constexpr double kTenPercentOvershoot = 1.70158;
    // Negative until t is about 0.63, with its lowest value near -0.1 at 0.42: the action first
    // backs away from its target.
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

/// A fall and three rebounds, each half as long as the one before.
double bounce(double t) {
    const double x = t * 2.75;
    // A parabola that is lowest at `peak` and reaches 1 at `halfWidth` to either side. `arc(1.5,
    // 0.5)` is 1 at x = 1 and 2, and dips to 0.75 between them.
    const auto arc = [x](double peak, double halfWidth) { return (x - peak) * (x - peak) + 1 - halfWidth * halfWidth; };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5, 0.5);
    return x < 2.5 ? arc(2.25, 0.25) : arc(2.625, 0.125);
}

}  // namespace

// clang-format off
Action easeSineIn(Action action)            { return ease(std::move(action), sine); }
Action easeSineOut(Action action)           { return ease(std::move(action), outOf(sine)); }
Action easeSineInOut(Action action)         { return ease(std::move(action), inOutOf(sine)); }
Action easeExponentialIn(Action action)     { return ease(std::move(action), exponential); }
Action easeExponentialOut(Action action)    { return ease(std::move(action), outOf(exponential)); }
Action easeExponentialInOut(Action action)  { return ease(std::move(action), inOutOf(exponential)); }
Action easeBackIn(Action action)            { return ease(std::move(action), back); }
Action easeBackOut(Action action)           { return ease(std::move(action), outOf(back)); }
Action easeBounceOut(Action action)         { return ease(std::move(action), bounce); }
// clang-format on

}  // namespace engine
