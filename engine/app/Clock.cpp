/*
 * Gives the time of one shared clock, from the system or as set by hand.
 */
#include "engine/app/Clock.h"

#include <chrono>

namespace engine {

std::int64_t Clock::nanoseconds() const {
    // A single read serves both test and result, so another thread cannot change the value in
    // between.
    if (const std::int64_t manual = _manual; manual != kFollowsSystem) return manual;
    return std::chrono::nanoseconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

Clock& clock() {
    static Clock instance;
    return instance;
}

}  // namespace engine
