#pragma once

#include "core/Random.h"
#include "engine/app/Clock.h"
#include "lucky/Gamble.h"

/// The next clock second in which a pick of the gamble has this outcome. Disturbs the game's random streams.
inline std::int64_t nextSecondThat(Gamble::State outcome) {
    for (std::int64_t second = engine::clock().seconds() + 1;; ++second) {
        seedRandom(static_cast<std::uint32_t>(second));
        if ((randomUnit() >= 0.4) == (outcome == Gamble::State::Won)) return second;
    }
}
