#pragma once

#include <vector>

#include "engine/draw/Texture.h"

namespace engine {

/// A run of frames for the `animate` action.
struct Animation {
    std::vector<FramePtr> frames;
    float secondsPerFrame = 0;
    /// At the end the sprite gets back the frame it showed before.
    bool restoreOriginalFrame = false;

    float duration() const { return secondsPerFrame * static_cast<float>(frames.size()); }
};

using AnimationPtr = std::shared_ptr<const Animation>;

}  // namespace engine
