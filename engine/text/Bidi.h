#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// The order of a paragraph that mixes left-to-right and right-to-left writing, as Unicode's bidirectional algorithm
/// gives it: the level of each character, with brackets paired and numbers kept in their order, and then, for each
/// line that the paragraph is broken into, the order in which its characters show. The marks, embeddings and isolates
/// that a text may carry steer the levels like any other character; what shows them is up to the caller.
class BidiParagraph {
public:
    enum class Direction : std::uint8_t {
        LeftToRight,
        RightToLeft,
        /// That of the first letter with a direction, outside isolates; left to right where there is none.
        FromText,
    };

    /// One line of the paragraph as it shows.
    struct Line {
        /// The paragraph's characters from the left, by their place in it.
        std::vector<std::size_t> order;
        /// Of the line's characters in the paragraph's order. Blanks and isolates at the end of the line stand at the
        /// paragraph's level, whatever they stood at before.
        std::vector<int> levels;
    };

    explicit BidiParagraph(std::u32string_view text, Direction direction = Direction::FromText);

    bool isRightToLeft() const { return _isRightToLeft; }
    /// Whether any character stands at an odd level, so that some of the text shows in another order than it was
    /// written in. Where none does, every line shows in its own order.
    bool isMixed() const { return _isMixed; }
    /// Even for left to right, odd for right to left.
    int level(std::size_t at) const { return _levels[at]; }
    /// The characters [from, to) of the paragraph as one line.
    Line line(std::size_t from, std::size_t to) const;

private:
    std::vector<std::uint32_t> _types;
    std::vector<std::int8_t> _levels;
    bool _isRightToLeft = false;
    bool _isMixed = false;
};

/// What a sign shows as at an odd level: its partner facing the other way (a bracket's other half, the opposite
/// comparison, a quotation mark's partner), or itself.
char32_t mirroredInRightToLeft(char32_t c);
/// Brackets that the algorithm pairs, so that both halves take one direction.
bool opensBracket(char32_t c);
bool closesBracket(char32_t c);
/// A letter of a script written from the right, such as Hebrew or Arabic.
bool isRightToLeftLetter(char32_t c);
/// A mark that sits on the letter before it, such as an accent or a vowel sign.
bool isCombiningMark(char32_t c);

}  // namespace engine
