/*
 * Counts a shown amount to a target in equal steps on one named timer. `countWinTotalTo` sets the
 * pace and starts the timer, `countWin` adds a step per tick, and `jumpTo` ends the count exactly
 * on its target.
 */
#include "slot/hud/CountUp.h"

#include <algorithm>
#include <cmath>

#include "core/Audio.h"
#include "core/GameData.h"
#include "engine/app/Clock.h"

namespace {

constexpr std::string_view kTimer = "countWin";
constexpr float kBaseTickSeconds = 2 * engine::kTickSeconds;
constexpr double kSmallestStep = 0.25;
constexpr unsigned kTicksPerSound = 3;

}  // namespace

CountUp::Pace CountUp::paceFor(double difference, double seconds) {
    const double distance = std::abs(difference);
    const double exact = distance / std::max(1.0, std::ceil(seconds / kBaseTickSeconds));
    // Quarters round up and whole coins to the nearest: 0.3 a tick becomes 0.5, and 7.4 becomes 7.
    const double step =
        exact <= 0.5 ? std::max(1.0, std::ceil(exact / kSmallestStep)) * kSmallestStep : std::floor(exact + 0.5);
    // Rounding has changed the number of ticks: a distance of 10 in steps of 3 needs 4, each a
    // quarter of `seconds`.
    const double ticks = std::max(1.0, std::ceil(distance / step));
    return {std::copysign(step, difference), static_cast<float>(seconds / ticks)};
}

void CountUp::jumpTo(double value) {
    unschedule(kTimer);
    shownTotal = value;
    show(shownTotal);
}

void CountUp::countWinTotalTo(double target, double seconds) {
    if (shownTotal == target) {
        unschedule(kTimer);
        playEffect(Sound::PayoutMoney);
        return;
    }
    // Must come before the pace, which is measured from where the old count ends.
    if (isScheduled(kTimer)) jumpTo(targetTotal);

    const Pace pace = paceFor(target - shownTotal, seconds);
    targetTotal = target;
    countStep = pace.step;
    _cData->countUpInterval = pace.tickSeconds;
    schedule(kTimer, pace.tickSeconds, [this] { countWin(); });
}

void CountUp::countWin() {
    if (std::abs(shownTotal - targetTotal) < std::abs(countStep)) {
        jumpTo(targetTotal);
        return;
    }
    shownTotal += countStep;
    if (countTickNumber++ % kTicksPerSound == 0) playEffect(Sound::PayoutMoney10);
    show(shownTotal);
}
