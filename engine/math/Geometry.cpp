/*
 * Inverts 2D transforms and finds the upright box around a transformed rectangle.
 */
#include "engine/math/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

Affine Affine::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    const float factor = determinant == 0 ? std::numeric_limits<float>::quiet_NaN() : 1 / determinant;
    Affine inverted{Vec2(yAxis.y, -xAxis.y) * factor, Vec2(-yAxis.x, xAxis.x) * factor, {}};
    // Undoes the offset with the already inverted axes: scale 2 with offset 10 gives scale 0.5
    // with offset -5.
    inverted.offset = -inverted.turn(offset);
    return inverted;
}

Rect Affine::bounds(const Rect& rect) const {
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // Sums the negative parts of both edges: a 4 by 2 rectangle turned 90 degrees left has edges
    // (0, 4) and (-2, 0), so its lowest corner moves by (-2, 0).
    const Vec2 lowest{std::min(across.x, 0.f) + std::min(up.x, 0.f), std::min(across.y, 0.f) + std::min(up.y, 0.f)};
    return {apply(rect.origin) + lowest, {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

}  // namespace engine
