#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/draw/Color.h"
#include "engine/draw/Texture.h"

namespace engine {

class Fallback;

struct Glyph {
    /// Null for a blank.
    TexturePtr texture;
    Rect source;
    /// From the pen at the top of the line to the picture's top left; y is down.
    Vec2 offset;
    float advance = 0;
    /// The same page at half its size, if the font has one. Shrunk further than that, `texture` would look ragged.
    TexturePtr halfSize = nullptr;
};

/// How the letters that a font lacks are coloured, in the font's pixels: like its own painted lettering for a bitmap
/// font, whose description gives it in a line `ink top=RRGGBB bottom=RRGGBB outline=RRGGBB width= drop= capitals=`;
/// plain white for a TrueType face, which the label's colour then tints.
struct Ink {
    /// The face runs from `top` at the capitals' top down to `bottom` at the baseline.
    Color top = kWhite;
    Color bottom = kWhite;
    Color outline = kBlack;
    /// Of the outline around each letter; 0 for none.
    float outlineWidth = 0;
    /// How far below itself the outline shows again, as the painted lettering's depth.
    float drop = 0;
    float capitalHeight = 0;

    bool operator==(const Ink&) const = default;
};

/// The glyphs of one face at one size. Fonts are loaded once and shared.
class Font {
public:
    /// Reads the BMFont text format, in which a line `half file="..."` may name the half-size page.
    /// These two give null, and log it, when the file is missing or malformed.
    static std::shared_ptr<Font> bitmap(std::string_view file);
    static std::shared_ptr<Font> trueType(std::string_view file, float size);
    static void forgetAll();

    virtual ~Font() = default;

    /// Null when the font lacks it.
    virtual const Glyph* glyph(char32_t character);
    float kerning(char32_t first, char32_t second) const;
    float lineHeight() const { return _lineHeight; }
    /// The size the face was set at, in pixels to the em; 0 when the font does not say.
    float emSize() const { return _emSize; }
    /// From the top of a line down to the baseline.
    float baseline() const { return _baseline; }
    const Ink& ink() const { return _ink; }
    /// What draws the letters that this font lacks, at its size and in its ink.
    Fallback& fallback();

protected:
    std::unordered_map<char32_t, Glyph> _glyphs;
    float _lineHeight = 0;
    float _emSize = 0;
    float _baseline = 0;
    Ink _ink;

private:
    static std::shared_ptr<Font> readBitmapFont(std::string_view file);

    std::unordered_map<std::uint64_t, float> _kernings;
    std::shared_ptr<Fallback> _fallback;
};

}  // namespace engine
