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

    enum class Stencil : std::uint8_t { Test, Add, Remove };

    /// Everything that ends a batch when it changes, apart from the texture.
    struct State {
        Blend blend = Blend::Normal;
        bool alphaOnly = false;
        Stencil stencil = Stencil::Test;
        /// How many clips are open.
        std::uint8_t clipDepth = 0;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        /// Null for plain colour.
        TexturePtr texture;
        State state;
        int firstQuad = 0;
        int quadCount = 0;
        /// Every quad has full opacity, so an opaque texture needs no blending.
        bool solid = true;
    };

    static Tint tintOf(Color color, float opacity);

    void clear();
    /// Draws `source` (texture pixels from the top left; a negative extent mirrors) over `area` as seen through
    /// `world`.
    void addQuad(const TexturePtr& texture, const Rect& source, const Rect& area, const Affine& world, Tint tint,
                 Blend blend = Blend::Normal);
    void addFill(const Rect& area, const Affine& world, Tint tint) { addQuad(nullptr, {}, area, world, tint); }

    /// The colour mask: while set, quads change only the target's alpha.
    void setAlphaOnly(bool alphaOnly) { _state.alphaOnly = alphaOnly; }
    /// Quads recorded in Add mode narrow the visible region to their opaque parts, and the same quads in Remove mode
    /// widen it again. Test mode draws.
    void setStencil(Stencil mode);

    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<Batch>& batches() const { return _batches; }

private:
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    State _state;
};

}  // namespace engine
