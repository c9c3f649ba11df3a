#pragma once

#include <vector>

#include "engine/nodes/Label.h"
#include "engine/text/Font.h"

namespace engine {

/// A text set in a font: where each glyph goes, from the lower left of `size`. Valid while the font lives.
struct TextLayout {
    struct Placed {
        const Glyph* glyph;
        Rect area;
    };

    /// A side of `box` that is 0 follows the text. Letters that the font lacks come from its fallback; bytes that are
    /// no UTF-8 show as the replacement mark. Right-to-left words show in their order.
    TextLayout(Font& font, std::string_view text, Align align, Size box);

    std::vector<Placed> glyphs;
    Size size;
    /// The right-to-left words that `glyphs` show, and the letters from the font's fallback: the layout holds them,
    /// so that the fallback keeps them for as long as it lives.
    std::vector<std::shared_ptr<const Glyph>> words;
    std::vector<std::shared_ptr<const Glyph>> letters;
};

}  // namespace engine
