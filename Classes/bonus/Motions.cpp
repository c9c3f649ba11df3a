#include "bonus/Motions.h"

#include "core/Random.h"
#include "engine/actions/Actions.h"

using namespace engine;

Action windingFlight(float seconds, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    double bend = way.length() * (0.2 + 0.35 * randomUnit());
    if (randomUnit() > 0.5) bend = -bend;
    const Vec2 aside(bend, -bend);
    return bezierTo(seconds, from + way * 0.25f + aside, from + way * 0.75f - aside, to);
}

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
