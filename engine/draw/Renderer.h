#pragma once

#include <memory>

#include "engine/draw/TextureStorage.h"

namespace engine {

/// Plays draw lists back through OpenGL ES 2. Needs a current context for as long as it lives.
///
/// Mesa's software renderer has a path for 2D that is five times as fast as its usual one, and this class keeps to
/// its terms: blue-first textures and targets, no depth or stencil buffer, and simple shaders in full precision.
class Renderer {
public:
    /// Throws std::runtime_error when the shaders do not build.
    Renderer();
    ~Renderer();

    /// Draws a list recorded for a window of `listSize` into `viewport`, and before it the textures painted anew.
    /// Returns the number of draw calls.
    int draw(const DrawList& list, Size listSize, const Rect& viewport);
    /// What the last `draw` left in the viewport.
    Image readPixels(const Rect& viewport) const;

private:
    struct Context;

    Texture::Storage::OnCard& upload(Texture& texture);
    void repaintTexturesOf(const DrawList& list);
    std::size_t firstVisibleBatch(const DrawList& list, Size listSize);
    bool isOpaque(const DrawList::Batch& batch);
    void submit(const DrawList& list, Size listSize, bool upsideDown);

    std::shared_ptr<Context> _context;
    int _drawCalls = 0;
};

}  // namespace engine
