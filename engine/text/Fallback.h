#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

/// Draws the letters that a font lacks, so that a name in any script reads as it was written: from the TrueType faces
/// installed beside the game (Greek, Cyrillic, Hebrew and Arabic from one, Chinese, Japanese and Korean from another),
/// at the font's size and in its ink. A right-to-left word is shaped whole, its letters joined as its script joins
/// them, where the text library can shape. A letter that no face has shows as a box with its number in it, so that it
/// is never lost without trace and two names never look alike.
///
/// One exists for each size and ink, shared by the fonts that have them; each letter and each word is rasterised once
/// in it, and those that one text brings share a page.
class Fallback {
public:
    struct Faces;

    static std::shared_ptr<Fallback> of(float emSize, const Ink& ink);
    static void forgetAll();
    /// Whether right-to-left words are shaped whole; without, they are set letter by letter, in their order but
    /// unjoined.
    static bool shapesWords();

    Fallback(int points, const Ink& ink);
    ~Fallback();
    Fallback(const Fallback&) = delete;
    Fallback& operator=(const Fallback&) = delete;

    /// Rasterises whichever of these it has not yet, together on one page.
    void prepare(const std::vector<char32_t>& characters, const std::vector<std::u32string>& words);
    /// Null before `prepare`. Offsets are from the pen on the baseline.
    const Glyph* glyph(char32_t character) const;
    /// Whether one of its faces has this letter; if none has, it shows as a box.
    bool hasLetter(char32_t character) const;
    /// A right-to-left word as it shows, from its left. Null before `prepare`.
    std::shared_ptr<const Glyph> word(std::u32string_view word) const;

private:
    struct Drawn;

    std::unique_ptr<Drawn> _drawn;
};

}  // namespace engine
