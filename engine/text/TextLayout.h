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

    /// A side of `box` that is 0 follows the text. Bytes that are no UTF-8 show as question marks.
    TextLayout(Font& font, std::string_view text, Align align, Size box);

    std::vector<Placed> glyphs;
    Size size;
};

}  // namespace engine
