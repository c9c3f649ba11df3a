#pragma once

#include "engine/math/Geometry.h"

namespace engine {

/// The one finger on the screen, in window pixels from the lower left.
struct Touch {
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

}  // namespace engine
