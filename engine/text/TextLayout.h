#pragma once

#include <optional>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/text/Fallback.h"

namespace engine {

/// A text set in a font: where each glyph goes, from the lower left of `size`. Valid while the font lives.
struct TextLayout {
    struct Placed {
        const Glyph* glyph;
        Rect area;
        /// A letter or word from the font's fallback, which is drawn only where the text can be seen.
        bool isFallback = false;
    };

    /// A side of `box` that is 0 follows the text. Letters that the font lacks come from its fallback, measured now
    /// and painted when the text is drawn (`paint`); bytes that are no UTF-8 show as the replacement mark.
    /// Right-to-left words show in their order.
    TextLayout(Font& font, std::string_view text, Align align, Size box);

    /// Has the fallback paint what the text shows from it and lacks a picture, and places that among `glyphs`; says
    /// that all it shows is in use in this frame. Called as the text is drawn where it can be seen; does nothing for
    /// a text that the font has all of.
    void paint();
    /// Around `size`, what the glyphs may cover.
    Rect reach() const;

    /// The font's own glyphs, and those of the fallback once they are painted, in the order in which they are drawn.
    std::vector<Placed> glyphs;
    Size size;
    /// The right-to-left words that the text shows, and the letters from the font's fallback: the layout holds them,
    /// so that the fallback keeps them for as long as it lives.
    std::vector<std::shared_ptr<const Glyph>> words;
    std::vector<std::shared_ptr<const Glyph>> letters;

private:
    /// A glyph in the order drawn: the font's where it goes, the fallback's with only its pen on the baseline in the
    /// corner, as its picture is not painted yet.
    struct Piece {
        const Glyph* glyph;
        Rect area;
        bool isFallback;
    };

    std::vector<Piece> _pieces;
    /// Of the font, when the text takes anything from it.
    Fallback* _fallback = nullptr;
    Fallback::Instead _instead;
    /// The fallback's count of lettings go when the text was last painted.
    std::optional<std::uint64_t> _paintedAt;
    float _reach = 0;
};

}  // namespace engine
