#pragma once

#include "engine/actions/Action.h"

// Movements that several bonus games share.

/// Floats `rise` up (or down, when negative) and back, for ever.
engine::Action bob(float rise, float secondsThere, float secondsBack);

/// Fades in while growing a little past `scale` and settling on it; the fade and each half take `beat` seconds.
engine::Action popUp(float beat, float scale);

/// Grows by a fifth, runs `atPeak` and goes back to `scale`, in half a second.
engine::Action throb(float scale, engine::Action atPeak = {});
