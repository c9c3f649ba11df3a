#include "engine/text/TextLayout.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/text/Bidi.h"
#include "engine/text/Fallback.h"
#include "engine/text/LetterPainter.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

bool within(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

/// Characters that only steer other text (joiners, direction marks, embeddings and isolates, variation selectors, the
/// soft hyphen) or control a terminal: they show nothing and take no room. Those that steer the direction still set
/// the order of what shows around them (`BidiParagraph`).
bool isIgnorable(char32_t c) {
    return c < 0x20 || within(c, 0x7f, 0x9f) || c == 0xad || c == 0x061c || within(c, 0x200b, 0x200f) ||
           within(c, 0x202a, 0x202e) || within(c, 0x2060, 0x206f) || within(c, 0xfe00, 0xfe0f) || c == 0xfeff ||
           within(c, 0xe0000, 0xe0fff);
}

/// What a character shows as where it stands: a sign that faces one way shows turned round at a right-to-left level.
char32_t shownAs(const BidiParagraph& bidi, std::size_t at, char32_t c) {
    return bidi.level(at) % 2 == 1 ? mirroredInRightToLeft(c) : c;
}

/// Calls `each` with every paragraph of the text, the stretches between its line feeds.
template <class Each>
void forEachParagraph(std::u32string_view text, Each each) {
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        each(text.substr(start, end - start));
        start = end + 1;
    }
}

/// One step of the pen: a glyph of the font or of its fallback, a shaped right-to-left word, or a blank.
struct Piece {
    const Glyph* glyph;
    /// 0 for a word. Only the font's own letters are kerned.
    char32_t character;
    bool isOwn;
    /// Where the characters that it shows begin in the paragraph.
    std::size_t first;
};

/// The parts of a paragraph as the pen meets them: letters, each with its place, and right-to-left words where they
/// are shaped whole, each with the places [first, end) that it spans. A word is a run of right-to-left letters and the
/// marks on them at one level; what shows nothing within it is left out.
template <class Letter, class Word>
void scan(std::u32string_view paragraph, const BidiParagraph& bidi, Letter letter, Word word) {
    const bool shapes = LetterPainter::shapesWords();
    for (std::size_t at = 0; at < paragraph.size();) {
        if (isIgnorable(paragraph[at])) {
            ++at;
        } else if (shapes && isRightToLeftLetter(paragraph[at])) {
            const std::size_t first = at;
            std::u32string whole;
            for (; at < paragraph.size() && bidi.level(at) == bidi.level(first); ++at) {
                const char32_t c = paragraph[at];
                if (isIgnorable(c)) continue;
                if (!isRightToLeftLetter(c) && !isCombiningMark(c)) break;
                whole += c;
            }
            word(std::move(whole), first, at);
        } else {
            letter(paragraph[at], at);
            ++at;
        }
    }
}

/// The lines of one paragraph, as ranges of its pieces.
using Line = std::pair<std::size_t, std::size_t>;

class Paragraph {
public:
    /// Holds in `layout` what it takes from the font's fallback.
    Paragraph(Font& font, std::u32string_view text, TextLayout& layout)
        : _font(font), _layout(layout), _bidi(text), _length(text.size()) {
        const auto addLetter = [&](char32_t c, std::size_t at) {
            // A sign that faces one way shows turned round in right-to-left text, in its partner's glyph and room.
            const char32_t partner = shownAs(_bidi, at, c);
            if (partner != c) {
                if (const auto [glyph, isOwn] = glyphFor(partner); glyph) {
                    add({glyph, partner, isOwn, at});
                    return;
                }
            }
            if (const auto [glyph, isOwn] = glyphFor(c); glyph) add({glyph, c, isOwn, at});
        };
        scan(text, _bidi, addLetter, [&](std::u32string word, std::size_t first, std::size_t end) {
            if (std::shared_ptr<const Glyph> shaped = font.fallback().word(word)) {
                add({shaped.get(), 0, false, first});
                layout.words.push_back(std::move(shaped));
            } else {
                for (std::size_t at = first; at < end; ++at) {
                    if (!isIgnorable(text[at])) addLetter(text[at], at);
                }
            }
        });
    }

    std::size_t size() const { return _pieces.size(); }
    bool isBlank(std::size_t piece) const { return _pieces[piece].character == ' '; }

    float widthOf(Line line) const {
        if (_bidi.isMixed()) return walk(line, [](const Glyph&, float, bool) {});
        float width = 0;
        for (std::size_t i = line.first; i < line.second; ++i) width += (i > line.first ? _kerning[i] : 0) + advance(i);
        return width;
    }

    /// Calls `place(glyph, x, isOwn)` along the line, in the order in which it shows, and gives the line's width.
    template <class Place>
    float walk(Line line, Place place) const {
        const std::vector<std::size_t> shown = shownOrder(line);
        float pen = 0;
        for (std::size_t at = 0; at < shown.size(); ++at) {
            const std::size_t i = shown[at];
            if (at > 0) pen += kerningBetween(shown[at - 1], i);
            if (!isBlank(i)) place(*_pieces[i].glyph, pen, _pieces[i].isOwn);
            pen += advance(i);
        }
        return pen;
    }

private:
    /// A letter's glyph from the font, or else from its fallback, which the layout then holds; and whether it is the
    /// font's own.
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
    float kerningBefore(std::size_t piece) const { return piece > 0 ? kerningOf(piece - 1, piece) : 0; }

    /// Between two pieces that show side by side, `left` on the left: as in left-to-right text, so that a number
    /// looks the same wherever it stands.
    float kerningBetween(std::size_t left, std::size_t right) const {
        return right == left + 1 ? _kerning[right] : kerningOf(left, right);
    }

    float kerningOf(std::size_t left, std::size_t right) const {
        const bool isKerned = _pieces[left].isOwn && _pieces[right].isOwn;
        return isKerned ? _font.kerning(_pieces[left].character, _pieces[right].character) : 0;
    }

    float advance(std::size_t piece) const { return _pieces[piece].glyph->advance; }

    /// The line's pieces in the order in which they show, from the left. The line is put in order as the characters
    /// from its first piece on to the next line's, less the blank at which it breaks; a word keeps its place among
    /// them by its first letter, since its letters stand together at one level.
    std::vector<std::size_t> shownOrder(Line line) const {
        std::vector<std::size_t> shown(line.second - line.first);
        std::iota(shown.begin(), shown.end(), line.first);
        if (!_bidi.isMixed() || shown.empty()) return shown;
        const std::size_t from = _pieces[line.first].first;
        const std::size_t to = line.second < _pieces.size() ? _pieces[line.second].first : _length;
        const std::vector<std::size_t> order = _bidi.line(from, to).order;
        std::vector<std::size_t> placeOf(order.size());
        for (std::size_t at = 0; at < order.size(); ++at) placeOf[order[at] - from] = at;
        std::ranges::sort(shown, {}, [&](std::size_t piece) { return placeOf[_pieces[piece].first - from]; });
        return shown;
    }

    Font& _font;
    TextLayout& _layout;
    BidiParagraph _bidi;
    std::size_t _length;
    std::vector<Piece> _pieces;
    std::vector<float> _kerning;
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
    std::vector<char32_t> missing;
    std::vector<std::u32string> words;
    forEachParagraph(text, [&](std::u32string_view paragraph) {
        const BidiParagraph bidi(paragraph);
        scan(
            paragraph, bidi,
            [&](char32_t c, std::size_t at) {
                if (!font.glyph(c)) missing.push_back(c);
                const char32_t partner = shownAs(bidi, at, c);
                if (partner != c && !font.glyph(partner)) missing.push_back(partner);
            },
            [&](std::u32string word, std::size_t, std::size_t) { words.push_back(std::move(word)); });
    });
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
    forEachParagraph(characters,
                     [&](std::u32string_view paragraph) { paragraphs.emplace_back(font, paragraph, *this); });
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
