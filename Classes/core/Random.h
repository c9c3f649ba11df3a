#pragma once

#include <cstdint>
#include <span>

// The game's one place for chance. Everything here is seeded from the engine's clock, so a run with a given clock
// and the same taps repeats exactly.
//
// There are two streams. The global generator is reseeded at every spin and save; the side stream is seeded once a
// launch and serves shuffles and small picks, which so leave the global generator's sequence alone.

/// The global generator's next draw, uniform in [0, 1).
double randomUnit();

/// `roundToInt(randomUnit() * highest)`: 0 to `highest`, with each end half as likely as the numbers between.
int randomRounded(int highest);

/// Restarts the global generator from the current time in whole seconds.
void reseedRandom();
/// Restarts the global generator from a seed that was drawn and kept before.
void reseedRandom(std::uint32_t seed);

/// The side stream's next draw, uniform in [0, 2^31).
int sideRandom();

/// 0 to `count` - 1 from the side stream, without bias; 0 when there is nothing to choose from.
int randomBelow(int count);

/// Puts the values into a random order, drawing from the side stream.
void shuffleInts(std::span<int> values);

/// A seed from the finest digits of the clock, for a generator that an object keeps for itself.
std::uint32_t clockSeed();

/// Restarts both streams. The launch passes the current time; tests pass a number of their choice.
void seedRandom(std::uint32_t seed);
