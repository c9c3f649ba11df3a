#pragma once

#include <array>

#include "core/Symbols.h"
#include "engine/nodes/Sprite.h"

/// A column of light behind each reel, dark until it is given something to do. The field keeps one set for each of
/// its light shows, so that they can overlap.
class CylinderBars : public engine::Node {
public:
    CylinderBars();

    void setPicture(const engine::TexturePtr& picture);
    engine::Sprite& bar(int reel) const { return *bars[reel]; }
    /// Stops every bar and lets it die down.
    void fadeAll(float seconds);
    /// Stops every bar and darkens it at once.
    void reset();

private:
    std::array<engine::SpritePtr, kReelCount> bars;
};
