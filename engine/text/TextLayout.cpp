#include "engine/text/TextLayout.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[at++]);
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7f >> length);
        int read = 1;
        for (; read < length && at < text.size() && (text[at] & 0xc0) == 0x80; ++read) {
            character = character << 6 | (text[at++] & 0x3f);
        }
        const bool valid = length == 0 || (length >= 2 && length <= 4 && read == length);
        characters += valid ? character : U'?';
    }
    return characters;
}

const Glyph* glyphFor(Font& font, char32_t character) {
    const Glyph* glyph = font.glyph(character);
    return glyph || character < 0x80 ? glyph : font.glyph('?');
}

/// Calls `place(glyph, x)` along a line and returns its width.
template <class Place>
float walk(Font& font, std::u32string_view line, Place place) {
    float pen = 0;
    char32_t previous = 0;
    for (const char32_t character : line) {
        const Glyph* glyph = glyphFor(font, character);
        if (!glyph) continue;
        pen += font.kerning(previous, character);
        if (character != ' ') place(*glyph, pen);
        pen += glyph->advance;
        previous = character;
    }
    return pen;
}

float widthOf(Font& font, std::u32string_view line) {
    return walk(font, line, [](const Glyph&, float) {});
}

/// Adds the lines of one paragraph, broken at the last blank that fits, or within a word that is too long.
void wrap(Font& font, std::u32string_view paragraph, float limit, std::vector<std::u32string_view>& lines) {
    while (limit > 0 && paragraph.size() > 1 && widthOf(font, paragraph) > limit) {
        std::size_t fits = 1;
        while (widthOf(font, paragraph.substr(0, fits + 1)) <= limit) ++fits;
        const std::size_t blank = paragraph.rfind(' ', fits);
        const bool atBlank = blank != std::u32string_view::npos;
        lines.push_back(paragraph.substr(0, atBlank ? blank : fits));
        paragraph.remove_prefix(atBlank ? blank + 1 : fits);
    }
    lines.push_back(paragraph);
}

}  // namespace

TextLayout::TextLayout(Font& font, std::string_view text, Align align, Size box) : size(box) {
    const std::u32string characters = decodeUtf8(text);
    std::vector<std::u32string_view> lines;
    for (std::size_t start = 0; start <= characters.size();) {
        const std::size_t end = std::min(characters.find('\n', start), characters.size());
        wrap(font, std::u32string_view(characters).substr(start, end - start), box.width, lines);
        start = end + 1;
    }

    if (box.height <= 0) size.height = font.lineHeight() * static_cast<float>(lines.size());
    if (box.width <= 0) {
        for (const auto line : lines) size.width = std::max(size.width, widthOf(font, line));
    }

    const float share = align == Align::Left ? 0 : align == Align::Center ? 0.5f : 1;
    float top = size.height;
    for (const auto line : lines) {
        const float left = std::round((size.width - widthOf(font, line)) * share);
        walk(font, line, [&](const Glyph& glyph, float x) {
            const Size extent = glyph.source.size;
            if (glyph.texture)
                glyphs.push_back({&glyph, {{left + x + glyph.offset.x, top - glyph.offset.y - extent.height}, extent}});
        });
        top -= font.lineHeight();
    }
}

}  // namespace engine
