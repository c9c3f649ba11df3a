#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/draw/Texture.h"

namespace engine {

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

protected:
    std::unordered_map<char32_t, Glyph> _glyphs;
    float _lineHeight = 0;
    float _emSize = 0;

private:
    static std::shared_ptr<Font> readBitmapFont(std::string_view file);

    std::unordered_map<std::uint64_t, float> _kernings;
};

}  // namespace engine
