#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

/// Measures and paints the letters that a font lacks, so that a name in any script reads as it was written (see
/// `LetterPainter`), and keeps their pictures on pages for the texts that show them.
///
/// One exists for each size and ink, shared by the fonts that have them. A text that is set has its letters and
/// right-to-left words measured, which is cheap; they are painted when it is first drawn where it can be seen, those
/// that one text lacks together on one page. So a list of a thousand names pays for the rows in view, and a row that
/// scrolls into view is painted then. A picture is in use while a text drawn in this frame shows it. When a fallback
/// has as many letters painted as it may, or all fallbacks together as many bytes of pages, the pictures that are not
/// in use are let go, least recently shown first, and painted again when a text that shows them is drawn again; a page
/// goes with its last picture, and none is drawn afresh while it shows. Of the pictures not shown lately only a part of
/// the budget is kept, for texts that come back. Only a text that needs more than fits at once shows the replacement
/// mark for the rest, and its letters come back once there is room. The measures that no text holds are forgotten,
/// least recently used first, past as many as a fallback may know.
class Fallback {
public:
    /// For each glyph of a text that shows otherwise than itself, what it shows: the replacement mark, or null where
    /// there was no room even for that.
    using Instead = std::vector<std::pair<const Glyph*, std::shared_ptr<const Glyph>>>;

    static std::shared_ptr<Fallback> of(float emSize, const Ink& ink);
    static void forgetAll();
    /// Of the pages of every fallback, with their halves.
    static std::size_t bytesOfPages();
    /// Begins the frame that the texts drawn from now on are drawn in.
    static void startFrame();
    /// Counts the times that any fallback let pictures go. While it stands still, a text that has been painted keeps
    /// all it was given, and no room has come for what it could not have.
    static std::uint64_t lettingsGo();

    Fallback(int points, const Ink& ink);
    ~Fallback();
    Fallback(const Fallback&) = delete;
    Fallback& operator=(const Fallback&) = delete;

    /// Measures whichever of these it has not yet, making room by forgetting what no text holds. Those that the text
    /// needs must be taken with `glyph` and `word` before the next call.
    void measure(const std::vector<char32_t>& characters, const std::vector<std::u32string>& words);
    /// The letter, measured, with no picture until it is painted; the replacement mark before `measure`. Offsets are
    /// from the pen on the baseline. A text holds what it shows for as long as it lives.
    std::shared_ptr<const Glyph> glyph(char32_t character) const;
    /// A right-to-left word as it shows, from its left. Null before `measure`, or where it is set letter by letter.
    std::shared_ptr<const Glyph> word(std::u32string_view word) const;
    /// Whether one of the faces has it; a letter that none has shows as a box with its number.
    bool hasLetter(char32_t character) const;

    /// Paints those of a text's glyphs from this fallback that have no picture, together on one page, and says that
    /// all of them are in use in this frame. Sets in `instead` those that show otherwise.
    void paint(std::span<const std::shared_ptr<const Glyph>> letters,
               std::span<const std::shared_ptr<const Glyph>> words, Instead& instead);
    /// Says that these glyphs, painted already, are in use in this frame.
    static void show(std::span<const std::shared_ptr<const Glyph>> glyphs);

private:
    struct Drawn;

    /// Lets go of the pictures that have not been shown lately, least recently shown first, in every fallback, beyond
    /// a part of the budget; then, until the pages of all of them and `bytes` more fit the budget with a part of it
    /// free besides, of those that are not in use.
    static void makeRoomForBytes(std::size_t bytes);

    std::unique_ptr<Drawn> _drawn;
};

}  // namespace engine
