#pragma once

#include <vector>

#include "engine/draw/Image.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Node.h"
#include "tools/drive/Driver.h"

/// What some nodes add to the drawn frame: the pixels that change when they are hidden. The frame is drawn twice in
/// one tick, so particles and counters stand still between the two pictures and only those nodes make a difference.
/// It tells where text or a picture really lands, outline and glow included, and what lies behind it.
class Ink {
public:
    Ink(drive::Driver& game, const std::vector<engine::Node*>& nodes);

    /// The upright rectangle, in window pixels, of all the changed pixels; empty when nothing changed.
    engine::Rect box() const { return boxWithin(wholeWindow()); }
    engine::Rect boxWithin(const engine::Rect& area) const;

    /// The median relative luminance, 0 to 1, of the changed pixels within `area` as drawn.
    double medianLuminanceWithin(const engine::Rect& area) const;
    /// The same of all the pixels within `area` with the nodes hidden: what lies behind them.
    double backgroundLuminanceWithin(const engine::Rect& area) const;

    /// The ratio of two relative luminances, 1 to 21, as readability guidelines count it.
    static double contrast(double one, double other);

private:
    struct Pixel {
        int column;
        int row;  ///< From the top.
    };

    engine::Rect wholeWindow() const;
    std::vector<Pixel> pixelsWithin(const engine::Rect& area, bool changedOnly) const;
    static double luminance(const engine::Image& image, Pixel pixel);

    engine::Image shown;
    engine::Image hidden;
};
