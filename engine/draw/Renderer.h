#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/draw/Coverage.h"
#include "engine/draw/TextureStorage.h"

namespace engine {

/// Plays draw lists back through OpenGL ES 2. Needs a current context for as long as it lives.
///
/// Mesa's software renderer has a path for 2D that is five times as fast as its usual one, and this class keeps to
/// its terms: blue-first textures and targets, no depth or stencil buffer, and simple shaders in full precision.
///
/// It also draws nothing twice that it can keep: a painted texture, and what lies beneath a modal (see
/// `DrawList::markUnderlay`) in a picture of the window, are drawn again only within the boxes where their lists show
/// something else than the last time. Nor does it draw what cannot be seen: the clear parts of a large picture, or
/// whatever an opaque picture above hides.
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
    /// The pixels that all quads have covered so far, in windows and textures, for benchmarks.
    static double pixelsFilled();
    /// Off, every frame is drawn afresh and every quad whole, for comparing the two.
    static void setKeepsPictures(bool keeps);

private:
    struct Context;
    struct Underlay;

    static long versionOf(const Texture& texture);
    /// Where a painted texture has changed since it was at `version`, if that was only within boxes.
    static const std::vector<Coverage::Box>* repaintedSince(const Texture& texture, long version);
    void warmUp();
    /// Takes the picture to the card if it is not there, all of it, or as many bands of rows as fit before `until`.
    Texture::Storage::OnCard& upload(Texture& texture,
                                     std::optional<std::chrono::steady_clock::time_point> until = std::nullopt);
    void arrive(Texture& texture, std::optional<std::chrono::steady_clock::time_point> until);
    void repaintTexturesOf(const DrawList& list);
    const DrawList& leaveOutUnseen(const DrawList& list, Size listSize, Size pixels);
    std::size_t keepUnderlay(const DrawList& list, Size listSize, Size pixels);
    const DrawList& uncoveredUnderlay(const DrawList& recorded, Size listSize, Size pixels);
    std::optional<Coverage::Box> opaqueCoreOf(const DrawList::Batch& batch, const DrawList::Vertex* corners,
                                              float pixel);
    void gatherWithin(const Coverage::Box& box, const DrawList& list, std::size_t count, Size listSize, Size pixels);
    double shareWithin(const std::vector<Coverage::Box>& boxes, const DrawList& list, std::size_t count, Size listSize,
                       Size pixels);
    void redrawWithin(const std::vector<Coverage::Box>& boxes, const DrawList& list, std::size_t count, Size listSize,
                      Size pixels, bool upsideDown);
    std::size_t firstVisibleBatch(const DrawList& list, Size listSize, std::size_t begin, std::size_t end);
    bool isOpaque(const DrawList::Batch& batch);
    /// Draws the batches from `begin` to `end` over what the target holds.
    void submit(const DrawList& list, Size listSize, Size targetSize, bool upsideDown, std::size_t begin = 0,
                std::size_t end = SIZE_MAX);

    std::shared_ptr<Context> _context;
    std::unique_ptr<Underlay> _underlay;
    std::vector<DrawList::Vertex> _plainVertices;
    /// For each quad of the frame, the first of its pieces and how many; a first below nought for the whole quad.
    std::vector<std::pair<int, int>> _cuts;
    std::vector<Coverage::Box> _pieces;
    /// Where drawing is cut to, in the list's units, so that fills count only what is drawn.
    std::optional<Coverage::Box> _clip;
    /// The frame without what cannot be seen of it.
    DrawList _seen;
    /// The kept picture of the underlay, less what is drawn over it opaque.
    DrawList _uncovered;
    /// What of the underlay reaches into a box that has changed.
    DrawList _within;
    int _drawCalls = 0;
    long _frames = 0;
};

}  // namespace engine
