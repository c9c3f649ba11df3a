#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

/// Every tick advances the game by exactly this much, whatever the display's rate.
inline constexpr int kTicksPerSecond = 60;
inline constexpr double kTickSeconds = 1.0 / kTicksPerSecond;

/// The one source of wall time. It follows the system until it is set; from then on it moves only when told,
/// which makes a scripted run repeat exactly. Safe to read from any thread.
class Clock {
public:
    static constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

    /// Whole seconds since 1970.
    std::int64_t seconds() const { return nanoseconds() / kNanosecondsPerSecond; }
    /// The same with the fraction of the second.
    double exactSeconds() const { return static_cast<double>(nanoseconds()) / kNanosecondsPerSecond; }
    std::int64_t nanoseconds() const;

    void setSeconds(std::int64_t seconds) { setNanoseconds(seconds * kNanosecondsPerSecond); }
    void setNanoseconds(std::int64_t nanoseconds) { _manual = nanoseconds; }
    void advanceNanoseconds(std::int64_t step) { setNanoseconds(nanoseconds() + step); }
    void followSystem() { _manual = kFollowsSystem; }

private:
    static constexpr std::int64_t kFollowsSystem = -1;
    std::atomic<std::int64_t> _manual = kFollowsSystem;
};

/// Write it as `engine::clock()`: the bare name is the C library's.
Clock& clock();

}  // namespace engine
