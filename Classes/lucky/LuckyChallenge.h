#pragma once

#include "engine/scene/Layer.h"

/// The double-up gamble on the last win.
class LuckyChallenge : public engine::Layer {
public:
    /// Lays the current location's gamble over `parent`. It ends with the reel field's `completeAction`.
    static void openForLocation(double stake, engine::Node& parent);
};
