/*
 * Plays an oyster's states as stretches of one numbered series of frames: opening first, then
 * eating. `setState` picks the stretch from both the old and the new state.
 */
#include "bonus/games/BGOyster.h"

#include <fmt/printf.h>

#include "core/Audio.h"
#include "core/Effects.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr int kOpeningFrames = 4;
constexpr int kEatingFrames = 20;
/// Eating ends with the shell opening in this many frames, which shut it when they are played backwards.
constexpr int kShowingFrames = 6;
constexpr float kHingeSeconds = 0.2f;

}  // namespace

bool BGOyster::init(int index) {
    // Only the braces are filled in here; `%d` stays for the frame number. Index 0 gives
    // "bgame_oyster_1_%d".
    framePattern = fmt::format("bgame_oyster_{}_%d", index + 1);
    setFrame(fmt::sprintf(framePattern, 1));
    return true;
}

void BGOyster::setState(State state) {
    // Repeating a state, as a drag may do, restarts neither the animation nor the sound.
    if (state == currentState) return;
    stopAllActions();
    const auto shutFrom = [this](int lastFrame, int count) {
        run(animate(createFrameAnimation(framePattern, lastFrame - count, count, kHingeSeconds, false, true)));
    };
    if (state == State::Open) {
        playEffect(Sound::OysterOpen);
        run(animate(createFrameAnimation(framePattern, 0, kOpeningFrames, kHingeSeconds)));
    } else if (state == State::Eating) {
        playEffect(Sound::OysterEat);
        run(animate(createFrameAnimation(framePattern, kOpeningFrames, kEatingFrames, 1)));
    } else if (currentState == State::Open) {
        shutFrom(kOpeningFrames, kOpeningFrames);
    } else {
        // Only `Eating` is left here. The stretch starts at 24 - 6 = 18, so the last six frames
        // run backwards.
        shutFrom(kOpeningFrames + kEatingFrames, kShowingFrames);
    }
    // Set last, because the branches above still need the old state.
    currentState = state;
}

Rect BGOyster::mouth() const {
    Rect area = boundingBox();
    // Cuts off the top quarter, as the rectangle is measured from its lower edge.
    area.size.height *= 0.75f;
    return area;
}
