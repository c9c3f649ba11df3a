#include "engine/text/LetterPainter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <tuple>

#include "engine/app/Log.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

/// Where the faces are looked for, first to last, below each of the system's data folders. Display lettering takes
/// the bold ones, which stand beside its heavy letters; text set in a TrueType face takes the plain ones.
constexpr std::array kPlainFaces{"fonts/truetype/dejavu/DejaVuSans.ttf", "fonts/truetype/wqy/wqy-microhei.ttc"};
constexpr std::array kBoldFaces{"fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts/truetype/wqy/wqy-microhei.ttc"};

/// Letters stand apart by this share of their outline, as the painted ones do, so that one's contour does not cover
/// the face of the one before.
constexpr float kSpacingShare = 0.62f;
/// Of the em, for the box of a letter that no face has and the digits of its number in it.
constexpr float kBoxWidthShare = 0.6f;
constexpr float kWideBoxWidthShare = 0.85f;
constexpr float kDigitShare = 0.3f;
constexpr float kBoxLineShare = 1 / 24.f;
/// On either side of the box.
constexpr float kBoxMarginShare = 0.05f;
/// Of the capitals: the box stands a little taller than they do.
constexpr float kBoxHeightOfCapital = 1.15f;
/// Below this the digits do not read at all.
constexpr int kLeastDigitPoints = 6;
constexpr char32_t kLastOfTheFirstPlane = 0xffff;

using TtfFont = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
/// The text library draws in white; what a glyph covers is in the alpha.
constexpr SDL_Color kShape{255, 255, 255, 255};

std::vector<std::filesystem::path> dataFolders() {
    const char* listed = std::getenv("XDG_DATA_DIRS");
    std::string_view rest = listed && *listed ? listed : "/usr/local/share:/usr/share";
    std::vector<std::filesystem::path> folders;
    while (!rest.empty()) {
        const std::size_t colon = std::min(rest.find(':'), rest.size());
        if (colon > 0) folders.emplace_back(rest.substr(0, colon));
        rest.remove_prefix(std::min(colon + 1, rest.size()));
    }
    return folders;
}

/// The files of those faces that are installed, in their order.
template <std::size_t N>
std::vector<std::string> installed(const std::array<const char*, N>& names) {
    std::vector<std::string> found;
    for (const char* name : names) {
        for (const auto& folder : dataFolders()) {
            std::error_code error;
            if (std::filesystem::is_regular_file(folder / name, error)) {
                found.push_back((folder / name).string());
                break;
            }
        }
    }
    if (found.empty()) logWarning("No face for letters that fonts lack: they show as boxes");
    return found;
}

const std::vector<std::string>& faceFiles(bool bold) {
    static const std::vector<std::string> plain = installed(kPlainFaces);
    static const std::vector<std::string> heavy = installed(kBoldFaces);
    return bold ? heavy : plain;
}

/// A face at a size with an outline of a width (or 0 for none), opened once for every fallback that draws so: opening
/// one takes milliseconds. `isEmboldened` draws it bolder than it is cut.
TTF_Font* faceAt(const std::string& file, int points, int outline, bool isEmboldened) {
    static std::map<std::tuple<std::string, int, int, bool>, TtfFont> opened;
    const auto key = std::tuple(file, points, outline, isEmboldened);
    const auto known = opened.find(key);
    if (known != opened.end()) return known->second.get();
    if (!TTF_WasInit()) TTF_Init();
    TtfFont font(TTF_OpenFont(file.c_str(), points), TTF_CloseFont);
    if (font) {
        TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(font.get(), outline);
        if (isEmboldened) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    } else {
        logWarning("The face {} does not open: {}", file, TTF_GetError());
    }
    return opened.emplace(key, std::move(font)).first->second.get();
}

bool isHebrew(char32_t c) {
    return (c >= 0x0590 && c <= 0x05ff) || (c >= 0xfb1d && c <= 0xfb4f);
}

/// How much of each pixel a shape covers.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> cover;

    Mask() = default;
    Mask(int w, int h) : width(w), height(h), cover(static_cast<std::size_t>(w) * h) {}

    std::uint8_t at(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : cover[static_cast<std::size_t>(y) * width + x];
    }
    std::uint8_t& operator()(int x, int y) { return cover[static_cast<std::size_t>(y) * width + x]; }
    bool isEmpty() const { return width == 0 || height == 0; }

    /// Lays `other` over this with its top left at (x, y), the greater cover winning.
    void add(const Mask& other, int x, int y) {
        for (int row = 0; row < other.height; ++row) {
            for (int column = 0; column < other.width; ++column) {
                if (x + column < 0 || y + row < 0 || x + column >= width || y + row >= height) continue;
                std::uint8_t& here = (*this)(x + column, y + row);
                here = std::max(here, other.at(column, row));
            }
        }
    }
};

/// The text library's pictures are white; what they cover is in their alpha.
Mask maskOf(SDL_Surface* rendered) {
    const Surface surface(rendered, SDL_FreeSurface);
    if (!surface || surface->w <= 0 || surface->h <= 0) return {};
    const Surface rgba(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return {};
    Mask mask(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) mask(x, y) = row[4 * x + 3];
    }
    return mask;
}

/// The mask grown by `radius` all round, for an outline where the text library gives none.
Mask grown(const Mask& mask, int radius) {
    Mask out(mask.width + 2 * radius, mask.height + 2 * radius);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            std::uint8_t most = 0;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    if (dx * dx + dy * dy <= radius * radius)
                        most = std::max(most, mask.at(x - radius + dx, y - radius + dy));
                }
            }
            out(x, y) = most;
        }
    }
    return out;
}

int mixed(std::uint8_t from, std::uint8_t to, float share) {
    return static_cast<int>(std::lround(from + (to - from) * share));
}

/// A face at the fallback's size, and with the fallback's outline where it has one.
struct Face {
    TTF_Font* plain = nullptr;
    TTF_Font* outlined = nullptr;

    bool has(char32_t c) const { return TTF_GlyphIsProvided32(plain, c) != 0; }
};

}  // namespace

struct LetterPainter::Brush {
    int points;
    Ink ink;
    int outline;
    std::vector<Face> faces;
    /// For the numbers in the boxes; opened when the first is needed.
    mutable std::optional<Face> digits;

    Brush(int size, const Ink& inkOfFont)
        : points(size), ink(inkOfFont), outline(static_cast<int>(std::lround(inkOfFont.outlineWidth))) {
        const bool isBold = outline > 0;
        for (const std::string& file : faceFiles(isBold)) {
            TTF_Font* font = faceAt(file, points, 0, false);
            if (!font) continue;
            // A face without a bold cut of its own is made bolder, to stand beside the heavy letters.
            const char* style = TTF_FontFaceStyleName(font);
            const bool embolden = isBold && (!style || std::string_view(style).find("Bold") == std::string_view::npos);
            Face face{faceAt(file, points, 0, embolden), isBold ? faceAt(file, points, outline, embolden) : nullptr};
            if (face.plain && (!isBold || face.outlined)) faces.push_back(face);
        }
    }

    float capitalHeight() const { return std::max(ink.capitalHeight, 1.f); }
    float spacing() const { return outline * kSpacingShare; }

    const Face* faceWith(char32_t c) const {
        const auto found = std::ranges::find_if(faces, [c](const Face& face) { return face.has(c); });
        return found == faces.end() ? nullptr : &*found;
    }

    /// The fill in the ink's colours over its outline, which shows again `drop` lower, cut to what they cover. The
    /// outline is the fill grown by the same amount all round, so the fill sits `inset` in from its corner.
    struct Paint {
        Image image;
        /// Where the cut picture's top left lies in the uncut one.
        int left = 0;
        int top = 0;
    };

    Paint paint(const Mask& fill, int baselineRow, const Mask& contour, int inset, int insetY) const {
        const int drop = contour.isEmpty() ? 0 : static_cast<int>(std::lround(ink.drop));
        // What either covers, from the top left of the outline.
        int left = std::numeric_limits<int>::max();
        int top = left;
        int right = -1;
        int bottom = -1;
        const auto cover = [&](const Mask& mask, int x, int y) {
            for (int row = 0; row < mask.height; ++row) {
                for (int column = 0; column < mask.width; ++column) {
                    if (!mask.cover[static_cast<std::size_t>(row) * mask.width + column]) continue;
                    left = std::min(left, x + column);
                    right = std::max(right, x + column);
                    top = std::min(top, y + row);
                    bottom = std::max(bottom, y + row + (&mask == &contour ? drop : 0));
                }
            }
        };
        cover(fill, inset, insetY);
        cover(contour, 0, 0);
        if (bottom < 0) return {};

        Image image{right - left + 1, bottom - top + 1, {}};
        image.pixels.resize(4ul * image.width * image.height);
        const float capitalTop = static_cast<float>(baselineRow) - capitalHeight();
        const int rim[3]{ink.outline.r, ink.outline.g, ink.outline.b};
        for (int y = 0; y < image.height; ++y) {
            const int row = top + y;
            const float down = std::clamp((static_cast<float>(row - insetY) - capitalTop) / capitalHeight(), 0.f, 1.f);
            const int face[3]{mixed(ink.top.r, ink.bottom.r, down), mixed(ink.top.g, ink.bottom.g, down),
                              mixed(ink.top.b, ink.bottom.b, down)};
            std::uint8_t* pixel = &image.pixels[4ul * static_cast<std::size_t>(y) * image.width];
            for (int x = 0; x < image.width; ++x, pixel += 4) {
                const int column = left + x;
                const int front = fill.at(column - inset, row - insetY);
                const int back = std::max(contour.at(column, row), contour.at(column, row - drop)) * (255 - front);
                // In 255 times 255ths.
                const int covered = front * 255 + back;
                if (covered == 0) continue;
                for (int channel = 0; channel < 3; ++channel) {
                    pixel[channel] = static_cast<std::uint8_t>(
                        (face[channel] * front * 255 + rim[channel] * back + covered / 2) / covered);
                }
                pixel[3] = static_cast<std::uint8_t>((covered + 127) / 255);
            }
        }
        return {std::move(image), left, top};
    }

    float advanceOfLetter(char32_t c) const {
        const Face* face = faceWith(c);
        if (!face) return boxAdvance(c);
        int advance = 0;
        TTF_GlyphMetrics32(face->plain, c, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) + spacing();
    }

    Painted letter(char32_t c) const {
        const Face* face = faceWith(c);
        if (!face) return box(c);
        int left = 0;
        TTF_GlyphMetrics32(face->plain, c, &left, nullptr, nullptr, nullptr, nullptr);
        const Mask fill = maskOf(TTF_RenderGlyph32_Blended(face->plain, c, kShape));
        const float pen = advanceOfLetter(c);
        if (fill.isEmpty()) return {{}, 0, 0, pen};
        const Mask contour = face->outlined ? maskOf(TTF_RenderGlyph32_Blended(face->outlined, c, kShape)) : Mask();
        return framed(fill, TTF_FontAscent(face->plain), contour, static_cast<float>(std::min(left, 0)), pen);
    }

    /// The painted picture and where it stands from the pen.
    Painted framed(const Mask& fill, int ascent, const Mask& contour, float left, float advance) const {
        const int inset = contour.isEmpty() ? 0 : (contour.width - fill.width) / 2;
        const int insetY = contour.isEmpty() ? 0 : (contour.height - fill.height) / 2;
        Paint painted = paint(fill, ascent, contour, inset, insetY);
        if (painted.image.pixels.empty()) return {{}, 0, 0, advance};
        return {std::move(painted.image),
                left - static_cast<float>(inset) + static_cast<float>(painted.left) + spacing() / 2,
                static_cast<float>(ascent + insetY - painted.top), advance};
    }

    /// The first face that has all the letters of a word, or null.
    const Face* faceWithAll(std::u32string_view word) const {
        const auto hasAll = [word](const Face& face) {
            return std::ranges::all_of(word, [&](char32_t c) { return face.has(c); });
        };
        const auto face = std::ranges::find_if(faces, hasAll);
        return face == faces.end() || word.empty() ? nullptr : &*face;
    }

    /// Calls `use(font, bytes)` with the font set to shape the word right to left in its script, and sets it back.
    template <class Use>
    static auto shaping(TTF_Font* font, std::u32string_view word, Use use) {
        const std::string bytes = encodeUtf8(word);
        TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
        TTF_SetFontScriptName(font, isHebrew(word.front()) ? "Hebr" : "Arab");
        auto result = use(font, bytes.c_str());
        TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(font, "Zzzz");
        return result;
    }

    std::optional<float> advanceOfWord(std::u32string_view word) const {
        const Face* face = faceWithAll(word);
        if (!face) return std::nullopt;
        const int advance = shaping(face->plain, word, [](TTF_Font* font, const char* bytes) {
            int width = 0;
            TTF_SizeUTF8(font, bytes, &width, nullptr);
            return width;
        });
        return static_cast<float>(advance) + spacing();
    }

    /// A right-to-left word, shaped as one in the first face that has all its letters.
    std::optional<Painted> shaped(std::u32string_view word) const {
        const Face* face = faceWithAll(word);
        if (!face) return std::nullopt;
        const auto render = [word](TTF_Font* font) {
            return shaping(font, word, [](TTF_Font* shaper, const char* bytes) {
                return maskOf(TTF_RenderUTF8_Blended(shaper, bytes, kShape));
            });
        };
        const Mask fill = render(face->plain);
        if (fill.isEmpty()) return std::nullopt;
        const Mask contour = face->outlined ? render(face->outlined) : Mask();
        return framed(fill, TTF_FontAscent(face->plain), contour, 0, *advanceOfWord(word));
    }

    /// Of a box whose number has `across` digits in a row: two, or three beyond the first plane.
    int boxWidth(int across) const {
        return static_cast<int>(std::lround(points * (across > 2 ? kWideBoxWidthShare : kBoxWidthShare)));
    }
    static int digitsAcross(char32_t c) { return c > kLastOfTheFirstPlane ? 3 : 2; }
    float boxMargin() const { return static_cast<float>(points) * kBoxMarginShare; }
    float boxAdvance(char32_t c) const {
        return static_cast<float>(boxWidth(digitsAcross(c))) + 2 * boxMargin() + spacing();
    }

    /// A letter that no face has: a box with its number in hexadecimal, in two rows.
    Painted box(char32_t c) const {
        const int across = digitsAcross(c);
        const std::string number = fmt::format("{:0{}X}", static_cast<std::uint32_t>(c), 2 * across);
        const int width = boxWidth(across);
        const int height = static_cast<int>(std::lround(capitalHeight() * kBoxHeightOfCapital));
        const int line = std::max(1, static_cast<int>(static_cast<float>(points) * kBoxLineShare));
        Mask fill(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (x < line || y < line || x >= width - line || y >= height - line) fill(x, y) = 255;
            }
        }
        if (!digits && !faceFiles(false).empty()) {
            const int digitPoints = std::max(kLeastDigitPoints, static_cast<int>(std::lround(points * kDigitShare)));
            digits = Face{faceAt(faceFiles(false).front(), digitPoints, 0, false)};
        }
        if (digits && digits->plain) {
            const float cellWidth = static_cast<float>(width - 2 * line) / static_cast<float>(across);
            const float cellHeight = static_cast<float>(height - 2 * line) / 2;
            for (std::size_t i = 0; i < number.size(); ++i) {
                const Mask digit =
                    maskOf(TTF_RenderGlyph32_Blended(digits->plain, static_cast<unsigned char>(number[i]), kShape));
                const std::size_t rowOfDigit = i / across;
                const float column = static_cast<float>(i % across);
                const float row = static_cast<float>(rowOfDigit);
                fill.add(digit, static_cast<int>(std::lround(line + (column + 0.5f) * cellWidth - digit.width / 2.f)),
                         static_cast<int>(std::lround(line + (row + 0.5f) * cellHeight - digit.height / 2.f)));
            }
        }
        const Mask contour = outline > 0 ? grown(fill, outline) : Mask();
        return framed(fill, height, contour, boxMargin(), boxAdvance(c));
    }
};

bool LetterPainter::shapesWords() {
    static const bool shapes = [] {
        if (faceFiles(false).empty()) return false;
        TTF_Font* font = faceAt(faceFiles(false).front(), 16, 0, false);
        const bool canShape = font && TTF_SetFontDirection(font, TTF_DIRECTION_RTL) == 0;
        if (font) TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
        return canShape;
    }();
    return shapes;
}

LetterPainter::LetterPainter(int points, const Ink& ink) : _brush(std::make_unique<Brush>(points, ink)) {}

LetterPainter::~LetterPainter() = default;

bool LetterPainter::hasLetter(char32_t c) const {
    return _brush->faceWith(c) != nullptr;
}

Painted LetterPainter::letter(char32_t c) const {
    return _brush->letter(c);
}

std::optional<Painted> LetterPainter::word(std::u32string_view word) const {
    return _brush->shaped(word);
}

float LetterPainter::advanceOfLetter(char32_t c) const {
    return _brush->advanceOfLetter(c);
}

std::optional<float> LetterPainter::advanceOfWord(std::u32string_view word) const {
    return _brush->advanceOfWord(word);
}

}  // namespace engine
