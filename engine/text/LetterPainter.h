#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/draw/Image.h"
#include "engine/text/Font.h"

namespace engine {

/// A letter, word or box as it is painted, and where it stands from the pen on the baseline. A blank has no pixels.
struct Painted {
    Image image;
    float left = 0;
    /// Of the picture's top over the baseline.
    float top = 0;
    float advance = 0;
};

/// Paints the letters that a font lacks from the TrueType faces installed beside the game (Greek, Cyrillic, Hebrew and
/// Arabic from one, Chinese, Japanese and Korean from another), at one size and in one ink: the face in the ink's
/// colours over its outline and the outline's drop, as the lettering of the game's own fonts is painted. A letter
/// that no face has is a box with its number in it, so that it is never lost without trace and two names never look
/// alike. What it paints is the same each time.
class LetterPainter {
public:
    /// Whether right-to-left words can be shaped whole; without, they are set letter by letter, in their order but
    /// unjoined.
    static bool shapesWords();

    LetterPainter(int points, const Ink& ink);
    ~LetterPainter();
    LetterPainter(const LetterPainter&) = delete;
    LetterPainter& operator=(const LetterPainter&) = delete;

    /// Whether a face has it; otherwise it is painted as a box.
    bool hasLetter(char32_t c) const;
    Painted letter(char32_t c) const;
    /// A right-to-left word shaped as one, its letters joined as its script joins them, from the first face that has
    /// all of them; none where no face has them all or the text library cannot shape.
    std::optional<Painted> word(std::u32string_view word) const;
    /// The advances of the two above, found without painting, which costs far more: a text is measured when it is set
    /// and painted only when it is drawn.
    float advanceOfLetter(char32_t c) const;
    std::optional<float> advanceOfWord(std::u32string_view word) const;

private:
    struct Brush;

    std::unique_ptr<Brush> _brush;
};

}  // namespace engine
