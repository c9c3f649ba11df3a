#include "engine/text/TextLayout.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/text/Fallback.h"
#include "engine/text/LetterPainter.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

bool within(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

/// Characters that only steer other text (joiners, direction marks, variation selectors, the soft hyphen) or control
/// a terminal: they show nothing and take no room.
bool isIgnorable(char32_t c) {
    return c < 0x20 || within(c, 0x7f, 0x9f) || c == 0xad || within(c, 0x200b, 0x200f) || within(c, 0x202a, 0x202e) ||
           within(c, 0x2060, 0x206f) || within(c, 0xfe00, 0xfe0f) || c == 0xfeff || within(c, 0xe0000, 0xe0fff);
}

/// Which way a character runs, as far as the order of a line needs it.
enum class Way : std::uint8_t { Left, Right, Number, Neutral, Mark };

bool isNumber(char32_t c) {
    return within(c, '0', '9') || within(c, 0x0660, 0x0669) || within(c, 0x06f0, 0x06f9);
}

bool isRightToLeft(char32_t c) {
    return (within(c, 0x0590, 0x08ff) && !isNumber(c)) || within(c, 0xfb1d, 0xfdff) || within(c, 0xfe70, 0xfefe) ||
           within(c, 0x10800, 0x10fff) || within(c, 0x1e800, 0x1efff);
}

/// Punctuation and symbols beyond the first 128: signs of Latin-1, general punctuation up to the miscellaneous
/// symbols and arrows (currency, arrows, mathematical and technical signs, box drawing, shapes, dingbats), the
/// supplemental punctuation, that of Chinese and its full-width and small forms, the specials (the replacement mark
/// among them), emoji and pictographs, and the private-use areas, which no script claims.
bool isSign(char32_t c) {
    const bool isLatinSign = within(c, 0xa0, 0xbf) && c != 0xaa && c != 0xb5 && c != 0xba;
    return isLatinSign || c == 0xd7 || c == 0xf7 || within(c, 0x2000, 0x2bff) || within(c, 0x2e00, 0x2e7f) ||
           within(c, 0x3000, 0x3003) || within(c, 0x3008, 0x3020) || within(c, 0xe000, 0xf8ff) ||
           within(c, 0xfe10, 0xfe19) || within(c, 0xfe30, 0xfe6f) || within(c, 0xff01, 0xff0f) ||
           within(c, 0xff1a, 0xff20) || within(c, 0xff3b, 0xff40) || within(c, 0xff5b, 0xff65) ||
           within(c, 0xffe0, 0xffee) || within(c, 0xfff9, 0xfffd) || within(c, 0x1f000, 0x1faff) ||
           within(c, 0xf0000, 0x10ffff);
}

Way wayOf(char32_t c) {
    if (isNumber(c)) return Way::Number;
    if (isRightToLeft(c)) return Way::Right;
    if (within(c, 0x0300, 0x036f) || within(c, 0x1ab0, 0x1aff) || within(c, 0x20d0, 0x20ff) ||
        within(c, 0xfe20, 0xfe2f))
        return Way::Mark;
    if (c < 0x80) return within(c | 0x20, 'a', 'z') ? Way::Left : Way::Neutral;
    return isSign(c) ? Way::Neutral : Way::Left;
}

using Partners = std::pair<char32_t, char32_t>;

/// The signs that face one way, each with its partner facing the other: in right-to-left text each shows as its
/// partner does in left-to-right text. Brackets of all kinds, quotation marks and the comparison signs.
constexpr auto kMirrored = std::to_array<Partners>({
    {'(', ')'},       {'<', '>'},       {'[', ']'},       {'{', '}'},       {0xab, 0xbb},     {0x2039, 0x203a},
    {0x2045, 0x2046}, {0x207d, 0x207e}, {0x208d, 0x208e}, {0x2264, 0x2265}, {0x2266, 0x2267}, {0x226a, 0x226b},
    {0x226e, 0x226f}, {0x2270, 0x2271}, {0x2308, 0x2309}, {0x230a, 0x230b}, {0x2329, 0x232a}, {0x2768, 0x2769},
    {0x276a, 0x276b}, {0x276c, 0x276d}, {0x276e, 0x276f}, {0x2770, 0x2771}, {0x2772, 0x2773}, {0x2774, 0x2775},
    {0x27e6, 0x27e7}, {0x27e8, 0x27e9}, {0x27ea, 0x27eb}, {0x27ec, 0x27ed}, {0x27ee, 0x27ef}, {0x2e22, 0x2e23},
    {0x2e24, 0x2e25}, {0x2e26, 0x2e27}, {0x2e28, 0x2e29}, {0x3008, 0x3009}, {0x300a, 0x300b}, {0x300c, 0x300d},
    {0x300e, 0x300f}, {0x3010, 0x3011}, {0x3014, 0x3015}, {0x3016, 0x3017}, {0x3018, 0x3019}, {0x301a, 0x301b},
    {0xfe59, 0xfe5a}, {0xfe5b, 0xfe5c}, {0xfe5d, 0xfe5e}, {0xfe64, 0xfe65}, {0xff08, 0xff09}, {0xff1c, 0xff1e},
    {0xff3b, 0xff3d}, {0xff5b, 0xff5d}, {0xff5f, 0xff60}, {0xff62, 0xff63},
});
// Both columns sorted, so that either is searched by halves.
static_assert(std::ranges::is_sorted(kMirrored, {}, &Partners::first) &&
              std::ranges::is_sorted(kMirrored, {}, &Partners::second));

/// The partner of a sign that faces one way, or 0 for any other character.
char32_t mirrorOf(char32_t c) {
    const auto search = [c](char32_t Partners::*side, char32_t Partners::*other) -> char32_t {
        const auto found = std::ranges::lower_bound(kMirrored, c, {}, side);
        return found != kMirrored.end() && (*found).*side == c ? (*found).*other : 0;
    };
    const char32_t partner = search(&Partners::first, &Partners::second);
    return partner != 0 ? partner : search(&Partners::second, &Partners::first);
}

/// One step of the pen: a glyph of the font or of its fallback, a shaped right-to-left word, or a blank.
struct Piece {
    const Glyph* glyph;
    /// 0 for a word. Only the font's own letters are kerned.
    char32_t character;
    bool isOwn;
    Way way;
    int level = 0;
};

/// The parts of a paragraph as the pen meets them: letters, and right-to-left words where they are shaped whole.
template <class Letter, class Word>
void scan(std::u32string_view paragraph, Letter letter, Word word) {
    const bool shapes = LetterPainter::shapesWords();
    for (std::size_t at = 0; at < paragraph.size();) {
        if (shapes && isRightToLeft(paragraph[at])) {
            std::u32string whole;
            for (; at < paragraph.size(); ++at) {
                const char32_t c = paragraph[at];
                if (!isRightToLeft(c) && wayOf(c) != Way::Mark && !isIgnorable(c)) break;
                if (!isIgnorable(c)) whole += c;
            }
            word(std::move(whole));
        } else {
            if (!isIgnorable(paragraph[at])) letter(paragraph[at]);
            ++at;
        }
    }
}

/// The lines of one paragraph, as ranges of its pieces.
using Line = std::pair<std::size_t, std::size_t>;

class Paragraph {
public:
    /// Holds in `layout` what it takes from the font's fallback.
    Paragraph(Font& font, std::u32string_view text, TextLayout& layout) : _font(font), _layout(layout) {
        const auto addLetter = [&](char32_t c) {
            if (const auto [glyph, isOwn] = glyphFor(c); glyph) add({glyph, c, isOwn, wayOf(c)});
        };
        scan(text, addLetter, [&](std::u32string word) {
            if (std::shared_ptr<const Glyph> shaped = font.fallback().word(word)) {
                add({shaped.get(), 0, false, Way::Right});
                layout.words.push_back(std::move(shaped));
            } else {
                for (const char32_t c : word) addLetter(c);
            }
        });
        order();
    }

    std::size_t size() const { return _pieces.size(); }
    bool isBlank(std::size_t piece) const { return _pieces[piece].character == ' '; }

    float widthOf(Line line) const {
        float width = 0;
        for (std::size_t i = line.first; i < line.second; ++i) width += (i > line.first ? _kerning[i] : 0) + advance(i);
        return width;
    }

    /// Calls `place(glyph, x, isOwn)` along the line, in the order in which it shows.
    template <class Place>
    void walk(Line line, Place place) const {
        std::vector<std::size_t> shown(line.second - line.first);
        for (std::size_t i = 0; i < shown.size(); ++i) shown[i] = line.first + i;
        if (_isMixed) reorder(shown);
        float pen = 0;
        for (std::size_t at = 0; at < shown.size(); ++at) {
            const std::size_t i = shown[at];
            if (at > 0 && shown[at - 1] + 1 == i) pen += _kerning[i];
            if (!isBlank(i)) place(*_pieces[i].glyph, pen, _pieces[i].isOwn);
            pen += advance(i);
        }
    }

private:
    /// A letter's glyph from the font, or else from its fallback, and whether it is the font's own.
    /// From the font, or else from its fallback, which the layout then holds.
    std::pair<const Glyph*, bool> glyphFor(char32_t c) {
        if (const Glyph* own = _font.glyph(c)) return {own, true};
        std::shared_ptr<const Glyph> other = _font.fallback().glyph(c);
        const Glyph* drawn = other.get();
        if (other) _layout.letters.push_back(std::move(other));
        return {drawn, false};
    }

    void add(Piece piece) {
        _pieces.push_back(piece);
        _kerning.push_back(kerningBefore(_pieces.size() - 1));
    }

    /// Between a piece and the one before it.
    float kerningBefore(std::size_t piece) const {
        const bool isKerned = piece > 0 && _pieces[piece].isOwn && _pieces[piece - 1].isOwn;
        return isKerned ? _font.kerning(_pieces[piece - 1].character, _pieces[piece].character) : 0;
    }

    float advance(std::size_t piece) const { return _pieces[piece].glyph->advance; }

    /// Whether the piece stands for a letter that neither the font nor any face of its fallback has.
    bool isBox(const Piece& piece) const {
        return !piece.isOwn && piece.character != 0 && !_font.fallback().hasLetter(piece.character);
    }

    /// Gives each piece its level, as the common rules for text of both directions do in their simplest form: letters
    /// of the paragraph's direction keep its level, the others stand one up, numbers after a right-to-left letter two
    /// up, and a neutral between two of one direction takes theirs, otherwise the paragraph's. Then turns round the
    /// signs that face one way and run right to left.
    void order() {
        // A box shows a number, not a letter of any script.
        for (Piece& piece : _pieces) {
            if (isBox(piece)) piece.way = Way::Neutral;
        }
        _isMixed = std::ranges::any_of(_pieces, [](const Piece& piece) { return piece.way == Way::Right; });
        if (!_isMixed) return;
        for (std::size_t i = 0; i < _pieces.size(); ++i) {
            if (_pieces[i].way == Way::Mark) _pieces[i].way = i > 0 ? _pieces[i - 1].way : Way::Neutral;
        }
        const auto firstStrong = std::ranges::find_if(
            _pieces, [](const Piece& piece) { return piece.way == Way::Left || piece.way == Way::Right; });
        _base = firstStrong != _pieces.end() && firstStrong->way == Way::Right ? Way::Right : Way::Left;
        Way lastStrong = _base;
        for (Piece& piece : _pieces) {
            if (piece.way == Way::Left || piece.way == Way::Right) lastStrong = piece.way;
            if (piece.way == Way::Number && lastStrong == Way::Left) piece.way = Way::Left;
        }
        const auto sideOf = [](Way way) { return way == Way::Number ? Way::Right : way; };
        for (std::size_t i = 0; i < _pieces.size();) {
            if (_pieces[i].way != Way::Neutral) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < _pieces.size() && _pieces[end].way == Way::Neutral) ++end;
            const Way before = i > 0 ? sideOf(_pieces[i - 1].way) : _base;
            const Way after = end < _pieces.size() ? sideOf(_pieces[end].way) : _base;
            for (; i < end; ++i) _pieces[i].way = before == after ? before : _base;
        }
        const int base = _base == Way::Right ? 1 : 0;
        for (Piece& piece : _pieces) {
            switch (piece.way) {
                case Way::Left: piece.level = base == 0 ? 0 : 2; break;
                case Way::Right: piece.level = 1; break;
                default: piece.level = 2; break;
            }
        }
        for (std::size_t i = 0; i < _pieces.size(); ++i) {
            if (_pieces[i].level % 2 == 1) mirror(i);
        }
    }

    /// Turns a sign that faces one way round, as right-to-left text shows it: it takes its partner's glyph, room and
    /// kerning.
    void mirror(std::size_t i) {
        Piece& piece = _pieces[i];
        const char32_t partner = mirrorOf(piece.character);
        if (partner == 0) return;
        const auto [glyph, isOwn] = glyphFor(partner);
        if (!glyph) return;
        piece.glyph = glyph;
        piece.character = partner;
        piece.isOwn = isOwn;
        _kerning[i] = kerningBefore(i);
        if (i + 1 < _pieces.size()) _kerning[i + 1] = kerningBefore(i + 1);
    }

    /// Puts a line's pieces in the order in which they show: blanks at its end at the paragraph's level, then each
    /// run at or above a level turned round, from the highest level down to the lowest odd one.
    void reorder(std::vector<std::size_t>& shown) const {
        std::vector<int> levels;
        for (const std::size_t i : shown) levels.push_back(_pieces[i].level);
        for (std::size_t at = shown.size(); at > 0 && isBlank(shown[at - 1]); --at) {
            levels[at - 1] = _base == Way::Right ? 1 : 0;
        }
        const int highest = levels.empty() ? 0 : std::ranges::max(levels);
        for (int level = highest; level >= 1; --level) {
            for (std::size_t start = 0; start < shown.size();) {
                if (levels[start] < level) {
                    ++start;
                    continue;
                }
                std::size_t end = start;
                while (end < shown.size() && levels[end] >= level) ++end;
                std::reverse(shown.begin() + static_cast<std::ptrdiff_t>(start),
                             shown.begin() + static_cast<std::ptrdiff_t>(end));
                std::reverse(levels.begin() + static_cast<std::ptrdiff_t>(start),
                             levels.begin() + static_cast<std::ptrdiff_t>(end));
                start = end;
            }
        }
    }

    Font& _font;
    TextLayout& _layout;
    std::vector<Piece> _pieces;
    std::vector<float> _kerning;
    bool _isMixed = false;
    Way _base = Way::Left;
};

/// Adds the lines of one paragraph, broken at the last blank that fits, or within a word that is too long.
void wrap(const Paragraph& paragraph, float limit, std::vector<Line>& lines) {
    std::size_t start = 0;
    const std::size_t end = paragraph.size();
    while (limit > 0 && end - start > 1 && paragraph.widthOf({start, end}) > limit) {
        std::size_t fits = 1;
        while (start + fits + 1 < end && paragraph.widthOf({start, start + fits + 1}) <= limit) ++fits;
        std::size_t blank = start + fits;
        while (blank > start && !paragraph.isBlank(blank)) --blank;
        if (paragraph.isBlank(blank)) {
            lines.emplace_back(start, blank);
            start = blank + 1;
        } else {
            lines.emplace_back(start, start + fits);
            start += fits;
        }
    }
    lines.emplace_back(start, end);
}

/// Measures the letters of `text` that the font lacks and its right-to-left words, and the partners that its signs
/// facing one way may show as; gives what it measured for the layout to hold until it has taken its own.
std::vector<std::shared_ptr<const Glyph>> measureFallback(Font& font, std::u32string_view text) {
    const bool mirrors = std::ranges::any_of(text, isRightToLeft);
    std::vector<char32_t> missing;
    std::vector<std::u32string> words;
    scan(
        text,
        [&](char32_t c) {
            if (c != '\n' && !font.glyph(c)) missing.push_back(c);
            const char32_t partner = mirrors ? mirrorOf(c) : 0;
            if (partner != 0 && !font.glyph(partner)) missing.push_back(partner);
        },
        [&](std::u32string word) { words.push_back(std::move(word)); });
    std::vector<std::shared_ptr<const Glyph>> held;
    if (missing.empty() && words.empty()) return held;
    Fallback& fallback = font.fallback();
    fallback.measure(missing, words);
    for (const char32_t c : missing) held.push_back(fallback.glyph(c));
    // A word that no face has whole is set letter by letter.
    missing.clear();
    for (const std::u32string& word : words) {
        if (std::shared_ptr<const Glyph> shaped = fallback.word(word)) {
            held.push_back(std::move(shaped));
            continue;
        }
        for (const char32_t c : word) {
            if (!font.glyph(c)) missing.push_back(c);
        }
    }
    if (!missing.empty()) fallback.measure(missing, {});
    return held;
}

}  // namespace

TextLayout::TextLayout(Font& font, std::string_view text, Align align, Size box) : size(box) {
    const std::u32string characters = decodeUtf8(text);
    const std::vector<std::shared_ptr<const Glyph>> measured = measureFallback(font, characters);
    std::vector<Paragraph> paragraphs;
    std::vector<std::pair<const Paragraph*, Line>> lines;
    for (std::size_t start = 0; start <= characters.size();) {
        const std::size_t end = std::min(characters.find('\n', start), characters.size());
        paragraphs.emplace_back(font, std::u32string_view(characters).substr(start, end - start), *this);
        start = end + 1;
    }
    for (const Paragraph& paragraph : paragraphs) {
        std::vector<Line> broken;
        wrap(paragraph, box.width, broken);
        for (const Line& line : broken) lines.emplace_back(&paragraph, line);
    }

    if (box.height <= 0) size.height = font.lineHeight() * static_cast<float>(lines.size());
    if (box.width <= 0) {
        for (const auto& [paragraph, line] : lines) size.width = std::max(size.width, paragraph->widthOf(line));
    }

    const float share = align == Align::Left ? 0 : align == Align::Center ? 0.5f : 1;
    float top = size.height;
    for (const auto& [paragraph, line] : lines) {
        const float left = std::round((size.width - paragraph->widthOf(line)) * share);
        paragraph->walk(line, [&](const Glyph& glyph, float x, bool isOwn) {
            // The fallback's offsets are from the baseline, and known once it is painted; the font's from the top of
            // the line.
            if (!isOwn) {
                _pieces.push_back({&glyph, {{left + x, top - font.baseline()}, {}}, true});
            } else if (glyph.texture) {
                const Size extent = glyph.source.size;
                const Rect area{{left + x + glyph.offset.x, top - glyph.offset.y - extent.height}, extent};
                _pieces.push_back({&glyph, area, false});
                glyphs.push_back({&glyph, area});
            }
        });
        top -= font.lineHeight();
    }
    if (!letters.empty() || !words.empty()) _fallback = &font.fallback();
    _reach = font.lineHeight();
}

Rect TextLayout::reach() const {
    return {{-_reach, -_reach}, {size.width + 2 * _reach, size.height + 2 * _reach}};
}

void TextLayout::paint() {
    if (!_fallback) return;
    if (_paintedAt == Fallback::lettingsGo()) {
        // All it was given is still painted, and no room has come for what it could not have.
        Fallback::show(letters);
        Fallback::show(words);
        for (const auto& [glyph, shown] : _instead) {
            if (shown) Fallback::show(std::span(&shown, 1));
        }
        return;
    }
    _fallback->paint(letters, words, _instead);
    _paintedAt = Fallback::lettingsGo();
    glyphs.clear();
    for (const Piece& piece : _pieces) {
        const Glyph* shown = piece.glyph;
        if (piece.isFallback) {
            const auto found = std::ranges::lower_bound(_instead, shown, {}, &Fallback::Instead::value_type::first);
            if (found != _instead.end() && found->first == shown) shown = found->second.get();
        }
        if (!shown || !shown->texture) continue;
        if (!piece.isFallback) {
            glyphs.push_back({shown, piece.area});
            continue;
        }
        const Size extent = shown->source.size;
        const Vec2 pen = piece.area.origin;
        glyphs.push_back({shown, {{pen.x + shown->offset.x, pen.y - shown->offset.y - extent.height}, extent}, true});
    }
}

}  // namespace engine
