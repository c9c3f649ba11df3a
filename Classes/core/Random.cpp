/*
 * Draws from two separate generators: randomUnit and randomRounded use the global one, while
 * sideRandom, randomBelow and shuffleInts use the side one. seedRandom restarts both, reseedRandom
 * only the global one. An added or removed draw shifts the later results of its stream until the
 * next seeding.
 */
#include "core/Random.h"

#include <dSFMT.h>

#include <random>
#include <utility>

#include "core/Numbers.h"
#include "engine/app/Clock.h"

namespace {

using SideStream = std::linear_congruential_engine<std::uint64_t, 0x5DEECE66D, 0xB, std::uint64_t{1} << 48>;
SideStream sideStream;

dsfmt_t& globalGenerator() {
    static dsfmt_t generator = [] {
        dsfmt_t seeded;
        dsfmt_init_gen_rand(&seeded, 0);
        return seeded;
    }();
    return generator;
}

}  // namespace

double randomUnit() {
    return dsfmt_genrand_close1_open2(&globalGenerator()) - 1;
}

int randomRounded(int highest) {
    return roundToInt(randomUnit() * highest);
}

void reseedRandom() {
    reseedRandom(static_cast<std::uint32_t>(engine::clock().seconds()));
}

void reseedRandom(std::uint32_t seed) {
    dsfmt_init_gen_rand(&globalGenerator(), seed);
}

int sideRandom() {
    // The high bits of a congruential generator are the good ones.
    return static_cast<int>(sideStream() >> 17);
}

int randomBelow(int count) {
    if (count <= 0) return 0;
    // For a count of 3 the bucket is 715827882, so draws below 2147483646 fall evenly on 0 to 2;
    // the two highest draws give 3 and are drawn again.
    const int bucket = INT_MAX / count;
    int drawn = 0;
    do {
        drawn = sideRandom() / bucket;
    } while (drawn >= count);
    return drawn;
}

void shuffleInts(std::span<int> values) {
    // Fills the places from the end; each swap makes one more place final.
    for (int left = static_cast<int>(values.size()); left > 0; --left) {
        std::swap(values[randomBelow(left)], values[left - 1]);
    }
}

std::uint32_t clockSeed() {
    return static_cast<std::uint32_t>(engine::clock().nanoseconds());
}

void seedRandom(std::uint32_t seed) {
    dsfmt_init_gen_rand(&globalGenerator(), seed);
    sideStream.seed(std::uint64_t{seed} << 16 | 0x330E);
}
