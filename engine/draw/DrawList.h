#pragma once

#include <array>
#include <vector>

#include "engine/draw/Color.h"
#include "engine/draw/Texture.h"

namespace engine {

/// What a frame, or a render texture, is to show: quads in drawing order, grouped into as few batches as their
/// textures and blends allow. Recording needs no graphics context; the renderer plays the list back.
class DrawList {
public:
    /// A premultiplied colour.
    using Tint = std::array<std::uint8_t, 4>;

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Tint tint;
    };

    struct Batch {
        /// Null for plain colour.
        TexturePtr texture;
        Blend blend = Blend::Normal;
        int firstQuad = 0;
        int quadCount = 0;
        /// Every quad has full opacity, so an opaque texture needs no blending.
        bool solid = true;
        /// Every quad shows the texture just as it is.
        bool untinted = true;
    };

    /// Where the list stands, so that what is recorded after it can be taken back.
    struct Mark {
        std::size_t vertices = 0;
        std::size_t batches = 0;
        std::size_t underlayBatches = 0;
        bool underlayIsStill = false;
        Batch last;
    };

    static Tint tintOf(Color color, float opacity);

    /// Forgets the quads; the view stays.
    void clear();
    /// What the list's target shows, in the list's own space: a quad outside it cannot be seen, so what paints its
    /// pictures as it is first drawn may wait. Everywhere unless set.
    void setView(const Rect& view) { _view = view; }
    const Rect& view() const { return _view; }
    /// Draws `source` (texture pixels from the top left; a negative extent mirrors) over `area` as seen through
    /// `world`.
    void addQuad(const TexturePtr& texture, const Rect& source, const Rect& area, const Affine& world, Tint tint,
                 Blend blend = Blend::Normal);
    void addFill(const Rect& area, const Affine& world, Tint tint) { addQuad(nullptr, {}, area, world, tint); }
    /// Adds a quad as another list holds it: its corners in the order of `vertices`.
    void addCorners(const TexturePtr& texture, Blend blend, const std::array<Vertex, 4>& corners);
    /// Says that all recorded so far lies beneath a modal, so that the renderer may keep it in a picture while it
    /// stays the same; or, `still`, that it may show the picture as it was at the first such mark for as long as the
    /// marks go on. A later mark moves the end.
    void markUnderlay(bool still = false) {
        _underlayBatches = _batches.size();
        _underlayIsStill = still;
    }

    Mark mark() const;
    /// Forgets everything recorded since the mark.
    void rewind(const Mark& mark);
    /// Starts decoding the pictures of the quads recorded since the mark, and tells whether any is still on its way.
    bool awaitsPicturesSince(const Mark& mark) const;

    /// The upright rectangle around all quads.
    Rect bounds() const;
    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<Batch>& batches() const { return _batches; }
    /// The batches before the last mark, or 0.
    std::size_t underlayBatches() const { return _underlayBatches; }
    bool underlayIsStill() const { return _underlayIsStill; }

private:
    /// Counts a quad of `tint` into the last batch, or a new one where it cannot join that.
    void startQuad(const TexturePtr& texture, Blend blend, Tint tint);

    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    std::size_t _underlayBatches = 0;
    bool _underlayIsStill = false;
    Rect _view{{-kFar, -kFar}, {2 * kFar, 2 * kFar}};

    /// Farther than anything is drawn, and near enough for a float to add up.
    static constexpr float kFar = 1e9f;
};

}  // namespace engine
