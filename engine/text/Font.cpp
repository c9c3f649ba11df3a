/*
 * Loads fonts from bitmap descriptions and TrueType faces and answers glyph and kerning look-ups
 * from them. Both loaders go through one table, so a font that loads is read once and then shared
 * until `forgetAll` empties the table. A bitmap font gets its glyphs from the description at load;
 * a TrueType face starts with none and rasterises them in blocks as they are asked for. Either way
 * they end up in `_glyphs`, where the base look-up finds them. The size and ink set at load later
 * choose the font's fallback.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "engine/app/Log.h"
#include "engine/draw/Caches.h"
#include "engine/draw/Image.h"
#include "engine/files/Files.h"
#include "engine/math/Saturate.h"
#include "engine/text/Fallback.h"

namespace engine {
namespace {

constexpr int kMaxPointSize = 256;
/// Of the em, in our faces, where a font does not say.
constexpr float kCapitalShare = 0.7f;

// Holds a share of each font, so fonts stay loaded even when no text uses them. The transparent
// comparison lets a `string_view` be looked up without building a string.
std::map<std::string, std::shared_ptr<Font>, std::less<>> loadedFonts;

// `key` tells fonts apart, while `file` is only for the report. A failed load is not remembered,
// so the next request tries, and reports, again.
template <class Load>
std::shared_ptr<Font> loadOnce(std::string_view file, std::string_view key, Load load) {
    if (const auto known = loadedFonts.find(key); known != loadedFonts.end()) return known->second;
    std::shared_ptr<Font> font = load();
    if (font) {
        loadedFonts.emplace(key, font);
    } else {
        reportMissing("font", file);
    }
    return font;
}

// The first character fills the upper 32 bits, so the order counts: A then V has a different key
// from V then A.
std::uint64_t pairOf(char32_t first, char32_t second) {
    return std::uint64_t{first} << 32 | second;
}

/// What follows ` key=` on a line of a font description.
std::string_view field(std::string_view line, std::string_view key) {
    // The leading space keeps a short key from matching the end of a longer one: ` x=` is not
    // found in `max=`. The result runs on to the end of the line, so callers must stop at the end
    // of the value themselves.
    const std::string marker = fmt::format(" {}=", key);
    const std::size_t at = line.find(marker);
    return at == std::string_view::npos ? std::string_view() : line.substr(at + marker.size());
}

// Reading stops at the first character that is not part of the number. A key that is missing, or
// has no number right after it, gives 0.
int number(std::string_view line, std::string_view key) {
    const std::string_view text = field(line, key);
    int value = 0;
    std::from_chars(text.begin(), text.end(), value);
    return value;
}

float decimal(std::string_view line, std::string_view key) {
    const std::string_view text = field(line, key);
    float value = 0;
    std::from_chars(text.begin(), text.end(), value);
    return value;
}

/// A colour written as six hexadecimal digits; `otherwise` when it is not there.
Color colour(std::string_view line, std::string_view key, Color otherwise) {
    const std::string_view text = field(line, key).substr(0, 6);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, 16);
    // Fewer than six hexadecimal digits in a row count as no colour at all. `ff8000` passes and
    // splits into 255, 128 and 0.
    if (error != std::errc() || end != text.begin() + 6) return otherwise;
    return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value)};
}

/// A bitmap font that does not say how its missing letters look gets white ones with a dark outline, which read on
/// any ground.
Ink plainInk(float emSize) {
    // At 50 pixels to the em this gives an outline of 3 and capitals 35 high.
    constexpr float kOutlineShare = 0.06f;
    return {kWhite, kWhite, {32, 32, 32}, emSize * kOutlineShare, 0, emSize * kCapitalShare};
}

Ink inkOf(std::string_view line, float emSize) {
    const Ink plain = plainInk(emSize);
    // Looked up as text first, because `decimal` gives 0 both for a missing width and for
    // `width=0`: the first takes the plain outline, the second means none.
    const std::string_view width = field(line, "width");
    return {colour(line, "top", plain.top),
            colour(line, "bottom", plain.bottom),
            colour(line, "outline", plain.outline),
            width.empty() ? plain.outlineWidth : std::max(decimal(line, "width"), 0.f),
            std::max(decimal(line, "drop"), 0.f),
            field(line, "capitals").empty() ? plain.capitalHeight : decimal(line, "capitals")};
}

std::string_view quoted(std::string_view line, std::string_view key) {
    const std::string_view text = field(line, key);
    return text.starts_with('"') ? text.substr(1, text.find('"', 1) - 1) : std::string_view();
}

/// Rasterises a block of neighbouring characters into one texture when the first of them is wanted.
class TrueTypeFont final : public Font {
public:
    // Takes ownership of `face`, which is closed with the font.
    TrueTypeFont(TTF_Font* face, int points) : _face(face, TTF_CloseFont) {
        TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
        _lineHeight = static_cast<float>(TTF_FontHeight(face));
        _baseline = static_cast<float>(TTF_FontAscent(face));
        // Its fallback's letters are white, for the label's colour to tint.
        _ink.capitalHeight = static_cast<float>(points) * kCapitalShare;
        // Points are pixels at the 72 dots an inch that the faces are opened at.
        _emSize = static_cast<float>(points);
    }

    const Glyph* glyph(char32_t character) override {
        // The block is marked before it is drawn, so characters the face lacks are not tried
        // again. Character 233 falls in block 1, which covers 128 to 255.
        if (_blocks.insert(character / kBlock).second) rasterise(character / kBlock * kBlock);
        return Font::glyph(character);
    }

private:
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    static constexpr char32_t kBlock = 128;
    static constexpr int kGap = 2;

    void rasterise(char32_t first) {
        const int rowHeight = TTF_FontHeight(_face.get()) + kGap;
        Image page{rowHeight * 10, 0, {}};
        std::vector<char32_t> placed;
        // Starting at the right edge makes the first glyph open the first row, so a page needs no
        // special case for being empty.
        int x = page.width;
        for (char32_t character = std::max(first, U' '); character < first + kBlock; ++character) {
            int left = 0;
            int advance = 0;
            if (!TTF_GlyphIsProvided32(_face.get(), character)) continue;
            TTF_GlyphMetrics32(_face.get(), character, &left, nullptr, nullptr, nullptr, &advance);
            const Surface surface(TTF_RenderGlyph32_Blended(_face.get(), character, {255, 255, 255, 255}),
                                  SDL_FreeSurface);
            // A picture too wide for even a fresh row is left out, since copying it would run past
            // the row's end.
            if (!surface || surface->w + 2 * kGap > page.width) continue;
            if (x + surface->w + kGap > page.width) {
                x = kGap;
                page.height += rowHeight;
                // The width never changes, so rows already drawn keep their place and the new one
                // starts out transparent.
                page.pixels.resize(4ul * page.width * page.height);
            }
            const int y = page.height - rowHeight + 1;
            const int height = std::min(surface->h, rowHeight - kGap);
            SDL_ConvertPixels(surface->w, height, surface->format->format, surface->pixels, surface->pitch,
                              SDL_PIXELFORMAT_RGBA32, &page.pixels[4ul * (y * page.width + x)], 4 * page.width);
            // The texture stays null until the page is complete, as the page still grows. Only a
            // negative left bearing moves the picture from the pen.
            _glyphs[character] = {
                nullptr, {x, y, surface->w, height}, {std::min(left, 0), 0}, static_cast<float>(advance)};
            placed.push_back(character);
            x += surface->w + kGap;
        }
        const TexturePtr texture = Texture::fromImage(std::move(page));
        for (const char32_t character : placed) _glyphs[character].texture = texture;
    }

    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> _face;
    std::set<char32_t> _blocks;
};

}  // namespace

std::shared_ptr<Font> Font::bitmap(std::string_view file) {
    return loadOnce(file, file, [file] { return readBitmapFont(file); });
}

std::shared_ptr<Font> Font::trueType(std::string_view file, float size) {
    // The key is built from the clamped points, so sizes of 300 and 1000 share one font at 256.
    const int points = std::clamp(saturate(size + 0.5), 1, kMaxPointSize);
    return loadOnce(file, fmt::format("{} {}", file, points), [file, points]() -> std::shared_ptr<Font> {
        if (!TTF_WasInit()) TTF_Init();
        TTF_Font* face = TTF_OpenFont(files().fullPath(file).c_str(), points);
        return face ? std::make_shared<TrueTypeFont>(face, points) : nullptr;
    });
}

void Font::forgetAll() {
    // Fonts still held elsewhere live on, but the next request loads a new one.
    loadedFonts.clear();
    Fallback::forgetAll();
}

std::shared_ptr<Font> Font::readBitmapFont(std::string_view file) {
    auto font = std::make_shared<Font>();
    TexturePtr page;
    TexturePtr halfSize;
    const auto loadPicture = [file](const std::string& line) {
        // The picture is looked for beside the description: `fonts/a.fnt` naming `a.png` loads
        // `fonts/a.png`.
        return textureCache().load(std::filesystem::path(file).replace_filename(quoted(line, "file")).string());
    };
    // A file that cannot be read counts as an empty description, which fails the check at the end.
    std::istringstream description(files().read(file).value_or(""));
    std::optional<std::string> inkLine;
    for (std::string line; std::getline(description, line);) {
        const auto value = [&line](std::string_view key) { return number(line, key); };
        if (line.starts_with("info ")) {
            font->_emSize = static_cast<float>(std::abs(value("size")));
        } else if (line.starts_with("common ")) {
            font->_lineHeight = static_cast<float>(value("lineHeight"));
            font->_baseline = static_cast<float>(value("base"));
        } else if (line.starts_with("ink ")) {
            // Kept for after the loop, because its defaults depend on the size, which a later line
            // may give.
            inkLine = line;
        } else if (line.starts_with("page ")) {
            page = loadPicture(line);
        } else if (line.starts_with("half ")) {
            halfSize = loadPicture(line);
        } else if (line.starts_with("char ")) {
            // Each glyph takes the pages read so far, so the `page` and `half` lines must come
            // before the `char` lines.
            font->_glyphs[value("id")] = {page,
                                          {value("x"), value("y"), value("width"), value("height")},
                                          {value("xoffset"), value("yoffset")},
                                          static_cast<float>(value("xadvance")),
                                          halfSize};
        } else if (line.starts_with("kerning ")) {
            font->_kernings[pairOf(value("first"), value("second"))] = static_cast<float>(value("amount"));
        }
    }
    const float size = font->_emSize > 0 ? font->_emSize : font->_lineHeight;
    font->_ink = inkLine ? inkOf(*inkLine, size) : plainInk(size);
    return page && font->_lineHeight > 0 ? font : nullptr;
}

Fallback& Font::fallback() {
    // Made on first use and then kept. The line height stands in for a size the font does not
    // give.
    if (!_fallback) _fallback = Fallback::of(_emSize > 0 ? _emSize : _lineHeight, _ink);
    return *_fallback;
}

const Glyph* Font::glyph(char32_t character) {
    // Elements of an `unordered_map` do not move when it grows, so the pointer stays good while
    // later blocks are added.
    const auto found = _glyphs.find(character);
    return found == _glyphs.end() ? nullptr : &found->second;
}

float Font::kerning(char32_t first, char32_t second) const {
    // Only bitmap descriptions fill this table, so a TrueType face gives 0 for every pair.
    const auto found = _kernings.find(pairOf(first, second));
    return found == _kernings.end() ? 0 : found->second;
}

}  // namespace engine
