#pragma once

#include <cstdlib>
#include <future>
#include <memory>
#include <optional>

#include "engine/draw/Coverage.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Image.h"

namespace engine {

/// Pixels as the graphics card wants them: premultiplied, and blue first.
struct PreparedPixels {
    struct Free {
        void operator()(void* memory) const { std::free(memory); }
    };

    Image image;
    bool opaque = false;
    /// Of a large picture that is not opaque, where it was decoded ahead: found there, so that nothing waits for it.
    std::optional<Coverage> coverage;
    /// Of a large picture decoded ahead: as much memory as the card's copy of it takes, already touched where it was
    /// decoded. It goes back to the heap just before the card takes room for the picture, which then finds it there
    /// rather than touching fresh pages on the drawing thread.
    std::unique_ptr<char, Free> room;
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
