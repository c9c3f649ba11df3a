#include <random>

#include "engine/app/Clock.h"
#include "engine/scene/Director.h"
#include "tools/drive/Driver.h"

namespace drive {
namespace {

constexpr float kChanceOfButton = 0.8f;
constexpr float kChanceOfLongPause = 0.15f;

// Where each gesture's share of a draw from 0 to 1 ends; the rest are drags.
constexpr float kTapsUpTo = 0.75f;
constexpr float kHammeringUpTo = 0.82f;
constexpr float kHoldsUpTo = 0.87f;

}  // namespace

void Driver::monkey(double seconds, unsigned seed) {
    requireStarted();
    std::mt19937 generator(seed);
    const auto chance = [&generator] { return static_cast<float>(generator() >> 8) * 0x1p-24f; };
    const auto anywhere = [&chance] {
        const float across = chance();
        return engine::director().winSize().at(across, chance());
    };
    const auto now = [] { return engine::clock().exactSeconds(); };

    for (const double end = now() + seconds; now() < end;) {
        const std::vector<Look::Button> buttons = reachableButtons();
        const engine::Vec2 at =
            !buttons.empty() && chance() < kChanceOfButton ? buttons[generator() % buttons.size()].at : anywhere();
        const float gesture = chance();
        if (gesture < kTapsUpTo) {
            tap(at);
        } else if (gesture < kHammeringUpTo) {
            // Hammering is what makes a reward pay twice.
            for (int taps = 0; taps < 4; ++taps) tap(at);
        } else if (gesture < kHoldsUpTo) {
            hold(at, 1.4f * chance());
        } else {
            const engine::Vec2 to = anywhere();
            drag(at, to, 0.5f * chance());
        }
        // Mostly impatient, sometimes long enough for an animation to end.
        const float longest = chance() < kChanceOfLongPause ? 3 : 0.4f;
        wait(std::min<double>(longest * chance(), end - now()));
    }
}

}  // namespace drive
