#include "engine/text/Bidi.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>
#include <type_traits>

namespace engine {
namespace {

FriBidiCharType typeOf(char32_t c) {
    return fribidi_get_bidi_type(c);
}

}  // namespace

BidiParagraph::BidiParagraph(std::u32string_view text, Direction direction)
    : _types(text.size()), _levels(text.size()) {
    const std::vector<FriBidiChar> characters(text.begin(), text.end());
    const auto length = static_cast<FriBidiStrIndex>(characters.size());
    fribidi_get_bidi_types(characters.data(), length, _types.data());
    std::vector<FriBidiBracketType> brackets(characters.size());
    fribidi_get_bracket_types(characters.data(), length, _types.data(), brackets.data());
    FriBidiParType base = direction == Direction::LeftToRight   ? FRIBIDI_PAR_LTR
                          : direction == Direction::RightToLeft ? FRIBIDI_PAR_RTL
                                                                : FRIBIDI_PAR_ON;
    static_assert(std::is_same_v<FriBidiLevel, std::int8_t> && std::is_same_v<FriBidiCharType, std::uint32_t>);
    const FriBidiLevel highest =
        fribidi_get_par_embedding_levels_ex(_types.data(), brackets.data(), length, &base, _levels.data());
    // The library fails only where it finds no memory; the text then shows as it was written.
    if (highest == 0) {
        std::ranges::fill(_levels, 0);
        return;
    }
    _isRightToLeft = base == FRIBIDI_PAR_RTL;
    _isMixed = std::ranges::any_of(_levels, [](std::int8_t level) { return level % 2 == 1; });
}

BidiParagraph::Line BidiParagraph::line(std::size_t from, std::size_t to) const {
    const auto first = static_cast<std::ptrdiff_t>(from);
    const auto length = static_cast<FriBidiStrIndex>(to - from);
    Line shown{std::vector<std::size_t>(to - from), {_levels.begin() + first, _levels.begin() + first + length}};
    std::iota(shown.order.begin(), shown.order.end(), from);
    // The library reads only the line's stretch of the paragraph's arrays: given the stretch alone, it costs no more
    // than the line. It resets the levels at the line's end (rule L1) in the copy.
    std::vector<FriBidiLevel> levels(shown.levels.begin(), shown.levels.end());
    std::vector<FriBidiStrIndex> map(shown.order.size());
    std::iota(map.begin(), map.end(), 0);
    const FriBidiParType base = _isRightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    // No flag: a combining mark keeps the place that the levels give it (rule L3 is left out, as in Unicode's own
    // cases); a shaped word places its marks itself.
    constexpr FriBidiFlags kNoFlags = 0;
    constexpr FriBidiStrIndex kFromItsStart = 0;
    if (length > 0 && fribidi_reorder_line(kNoFlags, _types.data() + first, length, kFromItsStart, base, levels.data(),
                                           nullptr, map.data()) != 0) {
        for (std::size_t at = 0; at < map.size(); ++at) shown.order[at] = from + static_cast<std::size_t>(map[at]);
        shown.levels.assign(levels.begin(), levels.end());
    }
    return shown;
}

char32_t mirroredInRightToLeft(char32_t c) {
    FriBidiChar partner = c;
    return fribidi_get_mirror_char(c, &partner) ? partner : c;
}

bool opensBracket(char32_t c) {
    return FRIBIDI_IS_BRACKET_OPEN(fribidi_get_bracket(c));
}

bool closesBracket(char32_t c) {
    const FriBidiBracketType bracket = fribidi_get_bracket(c);
    return bracket != FRIBIDI_NO_BRACKET && !FRIBIDI_IS_BRACKET_OPEN(bracket);
}

bool isRightToLeftLetter(char32_t c) {
    const FriBidiCharType type = typeOf(c);
    return type == FRIBIDI_TYPE_RTL || type == FRIBIDI_TYPE_AL;
}

bool isCombiningMark(char32_t c) {
    return typeOf(c) == FRIBIDI_TYPE_NSM;
}

}  // namespace engine
