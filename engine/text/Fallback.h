#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

/// Draws the letters that a font lacks, so that a name in any script reads as it was written (see `LetterPainter`),
/// and keeps them on pages for the texts that show them.
///
/// One exists for each size and ink, shared by the fonts that have them. Each letter and each right-to-left word is
/// painted once in it, and those that one text brings share a page. What no live text holds is kept for texts to
/// come, and let go, least recently used first, when a fallback holds as many letters or words as it may, or all
/// fallbacks together as many pages as they may; a page whose pictures have mostly gone is drawn afresh with those
/// that remain. Only a text that brings more than fits at once shows the replacement mark for the rest, and its
/// letters come back once it has gone.
class Fallback {
public:
    static std::shared_ptr<Fallback> of(float emSize, const Ink& ink);
    static void forgetAll();
    /// Of the pages of every fallback, with their halves.
    static std::size_t bytesOfPages();

    Fallback(int points, const Ink& ink);
    ~Fallback();
    Fallback(const Fallback&) = delete;
    Fallback& operator=(const Fallback&) = delete;

    /// Draws whichever of these it has not yet, together on one page, making room by letting go of what no text
    /// holds. Those that the text needs must be taken with `glyph` and `word` before the next call.
    void prepare(const std::vector<char32_t>& characters, const std::vector<std::u32string>& words);
    /// The letter, or the replacement mark where it found no room; null before `prepare`. Offsets are from the pen on
    /// the baseline. A text holds what it shows for as long as it lives.
    std::shared_ptr<const Glyph> glyph(char32_t character) const;
    /// A right-to-left word as it shows, from its left. Null before `prepare`, or where it is set letter by letter.
    std::shared_ptr<const Glyph> word(std::u32string_view word) const;
    /// Whether one of the faces has it; a letter that none has shows as a box with its number.
    bool hasLetter(char32_t character) const;

private:
    struct Drawn;

    /// Lets go of what no text holds, least recently used first, in every fallback, until the pages of all of them
    /// and `bytes` more fit `budget`; then, if they still do not, draws afresh the pages that are mostly empty.
    static void makeRoomForBytes(std::size_t bytes, std::size_t budget);

    std::unique_ptr<Drawn> _drawn;
};

}  // namespace engine
