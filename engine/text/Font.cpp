#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "engine/app/Log.h"
#include "engine/draw/Caches.h"
#include "engine/draw/Image.h"
#include "engine/files/Files.h"
#include "engine/math/Saturate.h"

namespace engine {
namespace {

constexpr int kMaxPointSize = 256;

std::map<std::string, std::shared_ptr<Font>, std::less<>> loadedFonts;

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

std::uint64_t pairOf(char32_t first, char32_t second) {
    return std::uint64_t{first} << 32 | second;
}

/// What follows ` key=` on a line of a font description.
std::string_view field(std::string_view line, std::string_view key) {
    const std::string marker = fmt::format(" {}=", key);
    const std::size_t at = line.find(marker);
    return at == std::string_view::npos ? std::string_view() : line.substr(at + marker.size());
}

int number(std::string_view line, std::string_view key) {
    const std::string_view text = field(line, key);
    int value = 0;
    std::from_chars(text.begin(), text.end(), value);
    return value;
}

std::string_view quoted(std::string_view line, std::string_view key) {
    const std::string_view text = field(line, key);
    return text.starts_with('"') ? text.substr(1, text.find('"', 1) - 1) : std::string_view();
}

/// Rasterises a block of neighbouring characters into one texture when the first of them is wanted.
class TrueTypeFont final : public Font {
public:
    TrueTypeFont(TTF_Font* face, int points) : _face(face, TTF_CloseFont) {
        TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
        _lineHeight = static_cast<float>(TTF_FontHeight(face));
        // Points are pixels at the 72 dots an inch that the faces are opened at.
        _emSize = static_cast<float>(points);
    }

    const Glyph* glyph(char32_t character) override {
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
        int x = page.width;
        for (char32_t character = std::max(first, U' '); character < first + kBlock; ++character) {
            int left = 0;
            int advance = 0;
            if (!TTF_GlyphIsProvided32(_face.get(), character)) continue;
            TTF_GlyphMetrics32(_face.get(), character, &left, nullptr, nullptr, nullptr, &advance);
            const Surface surface(TTF_RenderGlyph32_Blended(_face.get(), character, {255, 255, 255, 255}),
                                  SDL_FreeSurface);
            if (!surface || surface->w + 2 * kGap > page.width) continue;
            if (x + surface->w + kGap > page.width) {
                x = kGap;
                page.height += rowHeight;
                page.pixels.resize(4ul * page.width * page.height);
            }
            const int y = page.height - rowHeight + 1;
            const int height = std::min(surface->h, rowHeight - kGap);
            SDL_ConvertPixels(surface->w, height, surface->format->format, surface->pixels, surface->pitch,
                              SDL_PIXELFORMAT_RGBA32, &page.pixels[4ul * (y * page.width + x)], 4 * page.width);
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
    const int points = std::clamp(saturate(size + 0.5), 1, kMaxPointSize);
    return loadOnce(file, fmt::format("{} {}", file, points), [file, points]() -> std::shared_ptr<Font> {
        if (!TTF_WasInit()) TTF_Init();
        TTF_Font* face = TTF_OpenFont(files().fullPath(file).c_str(), points);
        return face ? std::make_shared<TrueTypeFont>(face, points) : nullptr;
    });
}

void Font::forgetAll() {
    loadedFonts.clear();
}

std::shared_ptr<Font> Font::readBitmapFont(std::string_view file) {
    auto font = std::make_shared<Font>();
    TexturePtr page;
    TexturePtr halfSize;
    const auto loadPicture = [file](const std::string& line) {
        return textureCache().load(std::filesystem::path(file).replace_filename(quoted(line, "file")).string());
    };
    std::istringstream description(files().read(file).value_or(""));
    for (std::string line; std::getline(description, line);) {
        const auto value = [&line](std::string_view key) { return number(line, key); };
        if (line.starts_with("info ")) {
            font->_emSize = static_cast<float>(std::abs(value("size")));
        } else if (line.starts_with("common ")) {
            font->_lineHeight = static_cast<float>(value("lineHeight"));
        } else if (line.starts_with("page ")) {
            page = loadPicture(line);
        } else if (line.starts_with("half ")) {
            halfSize = loadPicture(line);
        } else if (line.starts_with("char ")) {
            font->_glyphs[value("id")] = {page,
                                          {value("x"), value("y"), value("width"), value("height")},
                                          {value("xoffset"), value("yoffset")},
                                          static_cast<float>(value("xadvance")),
                                          halfSize};
        } else if (line.starts_with("kerning ")) {
            font->_kernings[pairOf(value("first"), value("second"))] = static_cast<float>(value("amount"));
        }
    }
    return page && font->_lineHeight > 0 ? font : nullptr;
}

const Glyph* Font::glyph(char32_t character) {
    const auto found = _glyphs.find(character);
    return found == _glyphs.end() ? nullptr : &found->second;
}

float Font::kerning(char32_t first, char32_t second) const {
    const auto found = _kernings.find(pairOf(first, second));
    return found == _kernings.end() ? 0 : found->second;
}

}  // namespace engine
