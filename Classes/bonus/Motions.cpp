/*
 * Combines engine actions into new ones and hands them to the caller, which runs them on a node.
 */
#include "bonus/Motions.h"

#include "engine/actions/Actions.h"

using namespace engine;

Action bob(float rise, float secondsThere, float secondsBack) {
    return repeatForever(
        sequence(easeSineInOut(moveBy(secondsThere, {0, rise})), easeSineInOut(moveBy(secondsBack, {0, -rise}))));
}

Action popUp(float beat, float scale) {
    return spawn(fadeIn(beat), sequence(scaleTo(beat, 1.1f * scale), scaleTo(beat, scale)));
}

Action throb(float scale, Action atPeak) {
    return sequence(scaleTo(0.25f, 1.2f * scale), std::move(atPeak), scaleTo(0.25f, scale));
}
