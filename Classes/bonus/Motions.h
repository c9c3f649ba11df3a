#pragma once

#include "engine/actions/Action.h"
#include "engine/math/Geometry.h"

// Movements that several bonus screens share.

/// From `from` to `to` in an S whose depth and side are drawn at random.
engine::Action windingFlight(float seconds, engine::Vec2 from, engine::Vec2 to);

/// Floats `rise` up (or down, when negative) and back, for ever.
engine::Action bob(float rise, float secondsThere, float secondsBack);

/// Fades in while growing a little past `scale` and settling on it; the fade and each half take `beat` seconds.
engine::Action popUp(float beat, float scale);

/// Grows by a fifth, runs `atPeak` and goes back to `scale`, in half a second.
engine::Action throb(float scale, engine::Action atPeak = {});
