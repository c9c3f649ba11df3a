#pragma once

#include <future>
#include <optional>

#include "engine/draw/Coverage.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Image.h"

namespace engine {

/// Pixels as the graphics card wants them: premultiplied, and blue first.
struct PreparedPixels {
    Image image;
    bool opaque = false;
    /// Of a large picture that is not opaque, where it was decoded ahead: found there, so that nothing waits for it.
    std::optional<Coverage> coverage;
};

/// Where a texture's content is at the moment: in a file, on its way, or on the card. Shared with the renderer only.
struct Texture::Storage {
    /// The renderer's own objects for this texture.
    struct OnCard;

    /// Waits for the pixels, or decodes them now. Empty when the file turns out to be damaged.
    PreparedPixels takePixels();

    std::string path;
    /// The drawn frame in which it was last expected.
    long lastUse = 0;
    std::future<PreparedPixels> pixels;
    std::unique_ptr<DrawList> painting;
    bool paintingIsNew = false;
    std::shared_ptr<OnCard> onCard;
    /// On the card, but only some of its rows so far, so not to be drawn yet.
    bool arriving = false;
};

}  // namespace engine
