// Text as a player reads it: names and messages in any script, set in the game's own lettering and in its TrueType
// face. Letters that the lettering lacks come from the faces installed beside the game.

#include <fmt/format.h>

#include <cstdlib>
#include <optional>
#include <ranges>
#include <set>

#include "engine/Engine.h"
#include "engine/app/Runtime.h"
#include "engine/text/Fallback.h"
#include "engine/text/LetterPainter.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

constexpr const char* kLettering = ZARNOVA_ASSET_DIR "/fonts/White.fnt";
constexpr const char* kTrueType = ZARNOVA_ASSET_DIR "/fonts/arial.ttf";
constexpr float kTrueTypeSize = 40;
/// For the pictures of all the fallbacks together.
constexpr std::size_t kPagesBudget = std::size_t{64} << 20;

struct Name {
    const char* script;
    const char* text;
};

constexpr std::array kNames{
    Name{"Greek", "Αλέξανδρος"},
    Name{"Cyrillic", "Анна Ли"},
    Name{"Hebrew", "דוד לוי"},
    Name{"Arabic", "علي حسن"},
    Name{"Chinese", "张小红"},
    Name{"Japanese", "さくらカナ"},
    Name{"Korean", "김민준"},
    Name{"Cyrillic and Chinese", "Анна Ли 张小红"},
    Name{"Chinese before Latin", "张小红 Ann"},
    Name{"Latin and Arabic", "Ann علي"},
    Name{"Arabic with brackets and a number", "علي (حسن) 123"},
    Name{"Arabic, an emoji and Latin", "مرحبا 😀 Ann"},
    Name{"Latin, Arabic and a number", "Ann علي 1,000"},
    Name{"Latin, Hebrew and a time", "Ann דני 10:05"},
    Name{"set in order by marks and an isolate", "\u200fAnn \u2067علي\u2069 12"},
    Name{"a box among Arabic", "علي \U00013000 حسن"},
    Name{"another Chinese name", "张小明"},
    Name{"no face has it", "Ann \U00013000"},
    Name{"another that no face has", "Ann \U00013001"},
    Name{"broken UTF-8", "Ann \xff\xc0\xaf"},
    Name{"cut short", "Ann \xe5\xbc"},
};

class Text : public testing::Test {
protected:
    static constexpr Size kWindow{300, 120};

    Text() {
        director().replaceScene(scene);
        runtime.tick();
    }

    /// The rows, counted from the bottom, between which a label of `text` shows anything within the columns
    /// [from, to) of its own space; the label stands at the origin, white on black.
    std::pair<int, int> inkRows(Font& font, const std::string& text, float from, float to) {
        const LabelPtr label =
            scene->addChild(&font == lettering.get() ? Label::bitmap(kLettering, text)
                                                     : Label::trueType(kTrueType, kTrueTypeSize, text));
        label->setAnchor({});
        runtime.tick();
        const Image picture = runtime.screenshot();
        label->removeFromParent();
        int lowest = picture.height;
        int highest = -1;
        for (int row = 0; row < picture.height; ++row) {
            for (int column = static_cast<int>(from); column < std::min<int>(static_cast<int>(to), picture.width);
                 ++column) {
                const auto* pixel = &picture.pixels[4ul * ((picture.height - 1 - row) * picture.width + column)];
                if (std::max({pixel[0], pixel[1], pixel[2]}) < 24) continue;
                lowest = std::min(lowest, row);
                highest = std::max(highest, row);
            }
        }
        return {lowest, highest};
    }

    TempFolder assets;
    TempFolder data;
    Runtime runtime{{assets.path(), data.path(), "test", kWindow, Window::Mode::Offscreen}};
    ScenePtr scene = Scene::create();
    std::shared_ptr<Font> lettering = Font::bitmap(kLettering);
    std::shared_ptr<Font> trueType = Font::trueType(kTrueType, kTrueTypeSize);

    /// The replacement mark of a font, held while the test runs, so that it is never let go and drawn anew elsewhere.
    const Glyph* markOf(Font& font) {
        return marks.emplace_back(font, "\uFFFD", Align::Left, Size()).glyphs.front().glyph;
    }

private:
    std::vector<TextLayout> marks;
};

/// What a layout draws: each glyph's picture and where it goes.
std::vector<std::tuple<const Texture*, Rect, Rect>> drawingOf(const TextLayout& layout) {
    std::vector<std::tuple<const Texture*, Rect, Rect>> drawing;
    for (const auto& [glyph, area] : layout.glyphs) drawing.emplace_back(glyph->texture.get(), glyph->source, area);
    return drawing;
}

TEST_F(Text, ANameInAnyScriptReadsAsWrittenAndNoTwoLookAlike) {
    ASSERT_TRUE(lettering && trueType);
    for (Font* font : {lettering.get(), trueType.get()}) {
        SCOPED_TRACE(font == lettering.get() ? "lettering" : "TrueType");
        const Glyph* question = font->glyph('?');
        std::vector<std::vector<std::tuple<const Texture*, Rect, Rect>>> drawings;
        for (const auto& [script, text] : kNames) {
            SCOPED_TRACE(script);
            const TextLayout layout(*font, text, Align::Left, {});
            EXPECT_FALSE(layout.glyphs.empty());
            for (const auto& [glyph, area] : layout.glyphs) EXPECT_NE(glyph, question);
            drawings.push_back(drawingOf(layout));
            for (std::size_t other = 0; other + 1 < drawings.size(); ++other) {
                EXPECT_NE(drawings.back(), drawings[other]) << "looks like " << kNames[other].script;
            }
        }
    }
}

TEST_F(Text, ALetterFromAnotherFaceStandsAsTallAsACapitalOnTheSameBaseline) {
    for (Font* font : {lettering.get(), trueType.get()}) {
        SCOPED_TRACE(font == lettering.get() ? "lettering" : "TrueType");
        const float split = TextLayout(*font, "H", Align::Left, {}).size.width;
        for (const char* letter : {"Ж", "Ω", "张", "한", "あ", "ש"}) {
            SCOPED_TRACE(letter);
            const std::string text = fmt::format("H{}", letter);
            const auto [capitalBottom, capitalTop] = inkRows(*font, text, 0, split);
            const auto [bottom, top] = inkRows(*font, text, split, kWindow.width);
            const int capital = capitalTop - capitalBottom;
            ASSERT_GT(capital, 10);
            // Each face draws its script a little larger or smaller than our capitals, and a Chinese character
            // reaches a little below the baseline.
            EXPECT_GE(top - bottom, 0.75f * capital);
            EXPECT_LE(top - bottom, 1.5f * capital);
            EXPECT_NEAR(bottom, capitalBottom, 0.2f * capital);
        }
    }
}

TEST_F(Text, RightToLeftWordsShowInTheirOrderJoined) {
    if (!LetterPainter::shapesWords()) GTEST_SKIP() << "the text library here cannot shape";
    const auto placeOf = [](const TextLayout& layout, std::size_t word) {
        const auto placed = std::ranges::find(layout.glyphs, layout.words.at(word).get(), &TextLayout::Placed::glyph);
        return placed == layout.glyphs.end() ? Rect() : placed->area;
    };
    const auto latinOf = [](const TextLayout& layout) {
        Rect latin = layout.glyphs.front().area;
        for (const auto& [glyph, area] : layout.glyphs) {
            if (std::ranges::find(layout.words, glyph, &std::shared_ptr<const Glyph>::get) == layout.words.end())
                latin = area;
        }
        return latin;
    };
    Font& font = *trueType;

    // A paragraph that begins in Hebrew runs from the right: its first word shows rightmost.
    const TextLayout hebrew(font, "דוד לוי", Align::Left, {});
    ASSERT_EQ(hebrew.words.size(), 2);
    EXPECT_GT(placeOf(hebrew, 0).minX(), placeOf(hebrew, 1).maxX());
    // So does Latin after it, which keeps its own order; before it, Latin leads from the left.
    const TextLayout hebrewFirst(font, "דוד Ann", Align::Left, {});
    EXPECT_LT(latinOf(hebrewFirst).maxX(), placeOf(hebrewFirst, 0).minX());
    const TextLayout latinFirst(font, "Ann דוד לוי", Align::Left, {});
    EXPECT_LT(latinOf(latinFirst).maxX(), placeOf(latinFirst, 1).minX());
    EXPECT_LT(placeOf(latinFirst, 1).maxX(), placeOf(latinFirst, 0).minX());

    // Lam and alef join into one letter, narrower than the two apart.
    const auto widthOf = [&](const char* text) { return TextLayout(font, text, Align::Left, {}).size.width; };
    EXPECT_LT(widthOf("لا"), 0.8f * (widthOf("ل") + widthOf("ا")));
    // Numbers in Arabic text still read from the left.
    const TextLayout number(font, "علي 12", Align::Left, {});
    ASSERT_EQ(number.glyphs.size(), 3);
    EXPECT_LT(number.glyphs[0].area.maxX(), number.glyphs[1].area.maxX());
    EXPECT_LT(number.glyphs[1].area.maxX(), placeOf(number, 0).minX());

    // What shows, from the left: each piece a letter of the font or of the fallback, or a word of several letters.
    // Within a right-to-left run a bracket faces the other way, both of a pair alike; a number keeps its order, with
    // its separators; a symbol and an emoji take the direction around them, and a letter that no face has that of its
    // script. Marks, embeddings, overrides and isolates set the order and show nothing.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"علي (حسن) 123", {"1", "2", "3", "(", "حسن", ")", "علي"}},
        {"علي (Ann)", {"(", "A", "n", "n", ")", "علي"}},
        {"Ann (علي)", {"A", "n", "n", "(", "علي", ")"}},
        {"Ann علي (حسن)", {"A", "n", "n", "(", "حسن", ")", "علي"}},
        {"علي [1] «حسن» <", {">", "«", "حسن", "»", "[", "1", "]", "علي"}},
        {"علي ‹حسن", {"حسن", "›", "علي"}},
        {"علي （حسن）", {"（", "حسن", "）", "علي"}},
        {"مرحبا 😀 Ann", {"A", "n", "n", "😀", "مرحبا"}},
        {"علي \U00013000 12", {"\U00013000", "1", "2", "علي"}},
        {"Ann علي 1,000", {"A", "n", "n", "1", ",", "0", "0", "0", "علي"}},
        {"ربحت 1,000", {"1", ",", "0", "0", "0", "ربحت"}},
        {"Ann דני 10:05", {"A", "n", "n", "1", "0", ":", "0", "5", "דני"}},
        {"علي 1.5", {"1", ".", "5", "علي"}},
        {"\u200f12 Ann", {"A", "n", "n", "1", "2"}},
        {"\u061c12 Ann", {"A", "n", "n", "1", "2"}},
        {"\u2067علي\u2069 12", {"علي", "1", "2"}},
        {"Ann \u202b12 34\u202c", {"A", "n", "n", "3", "4", "1", "2"}},
        {"Bob \u202eAnn\u202c", {"B", "o", "b", "n", "n", "A"}},
        {"\u200eعلي Ann", {"علي", "A", "n", "n"}},
    };
    // The lettering lacks some of these signs, which then come from the fallback.
    for (Font* each : {lettering.get(), trueType.get()}) {
        SCOPED_TRACE(each == lettering.get() ? "lettering" : "TrueType");
        const auto glyphOf = [each](const std::string& piece) {
            const std::u32string characters = decodeUtf8(piece);
            if (characters.size() > 1) return each->fallback().word(characters).get();
            const Glyph* own = each->glyph(characters.front());
            return own ? own : each->fallback().glyph(characters.front()).get();
        };
        for (const auto& [text, pieces] : cases) {
            SCOPED_TRACE(text);
            const TextLayout layout(*each, text, Align::Left, {});
            // Each glyph drawn, named by the piece that it is the glyph of.
            std::vector<std::string> shown;
            for (const auto& [glyph, area] : layout.glyphs) {
                const auto named = std::ranges::find(pieces, glyph, glyphOf);
                shown.push_back(named == pieces.end() ? "another" : *named);
            }
            EXPECT_EQ(shown, pieces);
        }
    }
    // A sign that shows as its partner takes the partner's room, which in the lettering differs.
    const auto advanceOf = [&](char32_t sign) { return lettering->glyph(sign)->advance; };
    const auto widthIn = [&](const char* text) { return TextLayout(*lettering, text, Align::Left, {}).size.width; };
    ASSERT_NE(advanceOf('<'), advanceOf('>'));
    EXPECT_FLOAT_EQ(widthIn("علي <") - widthIn("علي >"), advanceOf('>') - advanceOf('<'));
}

TEST_F(Text, AParagraphIsBrokenIntoLinesInItsOwnOrderAndEachLineIsThenTurned) {
    if (!LetterPainter::shapesWords()) GTEST_SKIP() << "the text library here cannot shape";
    Font& font = *trueType;
    // Room for the first word and number: the first line holds them, and the rest goes below.
    const float firstHalf = TextLayout(font, "ربحت 1,000", Align::Left, {}).size.width;
    const TextLayout layout(font, "ربحت 1,000 علي 1.5", Align::Left, {firstHalf + 1, 0});
    ASSERT_EQ(layout.words.size(), 2);
    std::vector<Rect> words;
    for (const auto& word : layout.words) {
        const auto placed = std::ranges::find(layout.glyphs, word.get(), &TextLayout::Placed::glyph);
        ASSERT_NE(placed, layout.glyphs.end());
        words.push_back(placed->area);
    }
    EXPECT_GT(words[0].minY(), words[1].maxY());
    // The digits and separators on the line of a word, from the left, up to the word itself.
    const auto beforeWord = [&](const Rect& word) {
        std::vector<std::pair<float, char32_t>> letters;
        for (const auto& [glyph, area] : layout.glyphs) {
            const float middle = area.center().y;
            if (middle < word.minY() || middle > word.maxY() || area.minX() >= word.minX()) continue;
            for (const char32_t c : std::u32string_view(U"0123456789,.")) {
                if (glyph == font.glyph(c)) letters.emplace_back(area.minX(), c);
            }
        }
        std::ranges::sort(letters);
        std::u32string shown;
        for (const auto& [x, c] : letters) shown += c;
        return encodeUtf8(shown);
    };
    EXPECT_EQ(beforeWord(words[0]), "1,000");
    EXPECT_EQ(beforeWord(words[1]), "1.5");
}

TEST_F(Text, ANumberOrALatinWordLooksTheSameWhereverItStands) {
    // A text, and one in which it stands; "AVA" is kerned on both sides in the lettering, and reads the same turned
    // round, as an override shows it.
    const std::pair<const char*, const char*> cases[]{
        {"1,000", "علي 1,000"}, {"1,000", "ربحت 1,000 Ann"}, {"10:05", "Ann דני 10:05"},
        {"1.5", "(علي 1.5)"},   {"AVA", "علي AVA"},          {"AVA", "\u202eAVA\u202c"},
    };
    for (Font* font : {lettering.get(), trueType.get()}) {
        SCOPED_TRACE(font == lettering.get() ? "lettering" : "TrueType");
        for (const auto& [text, context] : cases) {
            SCOPED_TRACE(context);
            const TextLayout alone(*font, text, Align::Left, {});
            const TextLayout within(*font, context, Align::Left, {});
            const auto glyphsAlone = alone.glyphs | std::views::transform(&TextLayout::Placed::glyph);
            const auto found = std::ranges::search(within.glyphs, glyphsAlone, {}, &TextLayout::Placed::glyph);
            ASSERT_FALSE(found.empty()) << "not in this order";
            for (std::size_t i = 0; i < alone.glyphs.size(); ++i) {
                EXPECT_FLOAT_EQ(found[i].area.minX() - found[0].area.minX(),
                                alone.glyphs[i].area.minX() - alone.glyphs[0].area.minX());
            }
        }
    }
}

TEST_F(Text, BytesThatAreNoUtf8ShowTheReplacementMarkOnce) {
    Font& font = *lettering;
    const TextLayout mark(font, "\uFFFD", Align::Left, {});
    ASSERT_EQ(mark.glyphs.size(), 1);
    const Glyph* replacement = mark.glyphs.front().glyph;
    for (const std::string_view broken : {"\xff", "\x80", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe5\xbc"}) {
        const TextLayout layout(font, fmt::format("A{}", broken), Align::Left, {});
        ASSERT_EQ(layout.glyphs.size(), 2) << testing::PrintToString(broken);
        EXPECT_EQ(layout.glyphs[1].glyph, replacement) << testing::PrintToString(broken);
    }
}

TEST_F(Text, ALetterIsDrawnOnceForEachSizeAndInkAndTheSameTextAddsNothing) {
    const auto texturesFor = [](Font& font, const char* text) {
        const int before = Texture::liveCount();
        const TextLayout layout(font, text, Align::Left, {});
        return Texture::liveCount() - before;
    };
    // A page and its half.
    EXPECT_EQ(texturesFor(*lettering, "张小红"), 2);
    EXPECT_EQ(texturesFor(*lettering, "张小红"), 0);
    EXPECT_EQ(texturesFor(*lettering, "小红 Ann"), 0);
    EXPECT_EQ(texturesFor(*Font::bitmap(ZARNOVA_ASSET_DIR "/fonts/Yellow.fnt"), "小红"), 2);
    EXPECT_EQ(texturesFor(*Font::trueType(kTrueType, kTrueTypeSize * 2), "小红"), 2);
}

TEST_F(Text, AHostileTextOfThousandsOfLettersDrawsABoundedNumberAndMarksTheRest) {
    std::u32string many;
    for (char32_t c = 0x4e00; c < 0x4e00 + 3000; ++c) many += c;
    const std::shared_ptr<Font> small = Font::trueType(kTrueType, 12);
    const Glyph* mark = markOf(*small);
    {
        const int texturesBefore = Texture::liveCount();
        const TextLayout layout(*small, encodeUtf8(many), Align::Left, {});
        ASSERT_EQ(layout.glyphs.size(), many.size());
        EXPECT_EQ(layout.glyphs.back().glyph, mark);
        std::set<const Glyph*> drawn;
        for (const auto& [glyph, area] : layout.glyphs) drawn.insert(glyph);
        EXPECT_LT(drawn.size(), 1100);
        EXPECT_GT(drawn.size(), 900);
        // Pages and their halves, none of them larger than a graphics card takes.
        EXPECT_LT(Texture::liveCount() - texturesBefore, 40);
        for (const auto& [glyph, area] : layout.glyphs) EXPECT_LE(glyph->texture->size().height, 2048);
    }
    // Once the text has gone, the letters it could not show draw as themselves.
    const TextLayout after(*small, encodeUtf8(many.substr(many.size() - 100)), Align::Left, {});
    for (const auto& [glyph, area] : after.glyphs) EXPECT_NE(glyph, mark);
}

/// Distinct Chinese characters, from `first` on.
std::string chinese(char32_t first, std::size_t count) {
    std::u32string letters;
    for (std::size_t i = 0; i < count; ++i) letters += static_cast<char32_t>(first + i);
    return encodeUtf8(letters);
}

TEST_F(Text, AnEveningOfTextsThatComeAndGoNeverRunsOutOfLetters) {
    // Far more distinct letters than a fallback holds at once, in texts that are made and let go.
    const std::shared_ptr<Font> small = Font::trueType(kTrueType, 14);
    const Glyph* mark = markOf(*small);
    const TextLayout kept(*small, "王李", Align::Left, {});
    for (char32_t first = 0x4e00; first < 0x4e00 + 6000; first += 250) {
        const TextLayout passing(*small, chinese(first, 250), Align::Left, {});
        ASSERT_EQ(passing.glyphs.size(), 250);
        for (const auto& [glyph, area] : passing.glyphs) ASSERT_NE(glyph, mark);
    }
    for (const auto& [script, text] : kNames) {
        SCOPED_TRACE(script);
        const TextLayout layout(*small, text, Align::Left, {});
        if (decodeUtf8(text).find(kReplacementCharacter) != std::u32string::npos) continue;
        for (const auto& [glyph, area] : layout.glyphs) EXPECT_NE(glyph, mark);
    }
    // A text that lives keeps what it shows.
    EXPECT_EQ(drawingOf(kept), drawingOf(TextLayout(*small, "王李", Align::Left, {})));
}

TEST_F(Text, TheLettersOfAllSizesStayWithinOneBudgetAndThoseInUseStayAsTheyWere) {
    // Letters this large take about 200 kB each with their halves, and ten of them fill a page.
    const std::shared_ptr<Font> huge = Font::trueType(kTrueType, 200);
    const std::shared_ptr<Font> large = Font::trueType(kTrueType, 150);
    const Glyph* mark = markOf(*huge);
    // Texts that keep one letter of each page, which is then mostly empty: far more pages than fit the budget.
    std::vector<TextLayout> keeping;
    std::vector<LabelPtr> shown;
    const auto pageOfTen = [&](char32_t first, Font& font) {
        const TextLayout passing(font, chinese(first, 10), Align::Left, {});
        for (const auto& [glyph, area] : passing.glyphs) ASSERT_NE(glyph, mark);
        EXPECT_LE(Fallback::bytesOfPages(), kPagesBudget);
        keeping.emplace_back(font, chinese(first, 1), Align::Left, Size());
    };
    for (char32_t first = 0x5000; first < 0x5000 + 30; first += 10) {
        pageOfTen(first, *huge);
        shown.push_back(scene->addChild(Label::trueType(kTrueType, 200, chinese(first + 1, 2))));
        shown.back()->setAnchor({});
        shown.back()->setScale(0.2f);
        shown.back()->setPosition({static_cast<float>(shown.size() - 1) * 90, 20});
    }
    runtime.tick();
    const Image before = runtime.screenshot();

    for (char32_t first = 0x6000; first < 0x6000 + 600; first += 10) pageOfTen(first, first % 20 ? *huge : *large);
    const TextLayout name(*huge, "张小红", Align::Left, {});
    for (const auto& [glyph, area] : name.glyphs) EXPECT_NE(glyph, mark);
    EXPECT_LE(Fallback::bytesOfPages(), kPagesBudget);
    runtime.tick();
    // Drawn afresh on a page of another size, a letter may be sampled a rounding apart.
    const Image after = runtime.screenshot();
    ASSERT_EQ(after.pixels.size(), before.pixels.size());
    int most = 0;
    for (std::size_t i = 0; i < after.pixels.size(); ++i)
        most = std::max(most, std::abs(after.pixels[i] - before.pixels[i]));
    EXPECT_LE(most, 2);
}

TEST_F(Text, WordsPastTheBudgetAreSetLetterByLetterRatherThanAsMarks) {
    if (!LetterPainter::shapesWords()) GTEST_SKIP() << "the text library here cannot shape";
    const std::shared_ptr<Font> huge = Font::trueType(kTrueType, 200);
    const Glyph* mark = markOf(*huge);
    constexpr std::u32string_view kLetters = U"بتثجحخسشصضطظعغفقكلمنهي";
    // Words of four joined letters, each held by a text that lives, until no more are shaped.
    std::vector<TextLayout> held;
    for (std::size_t number = 0; number < 1000; ++number) {
        std::u32string word;
        for (std::size_t rest = number; word.size() < 4; rest /= kLetters.size())
            word += kLetters[rest % kLetters.size()];
        held.emplace_back(*huge, encodeUtf8(word), Align::Left, Size());
        ASSERT_LE(Fallback::bytesOfPages(), kPagesBudget);
        if (held.back().words.empty()) break;
    }
    ASSERT_TRUE(held.back().words.empty()) << "every word was shaped";
    for (const auto& [glyph, area] : held.back().glyphs) EXPECT_NE(glyph, mark);
    EXPECT_EQ(held.back().glyphs.size(), 4);
}

TEST_F(Text, AFallbackLetterTakesTheColourOfATrueTypeLabel) {
    const LabelPtr label = scene->addChild(Label::trueType(kTrueType, 80, "张"));
    label->setColor({255, 0, 0});
    label->setAnchor({});
    runtime.tick();
    const Image picture = runtime.screenshot();
    int red = 0;
    for (std::size_t at = 0; at < picture.pixels.size(); at += 4) {
        const auto* pixel = &picture.pixels[at];
        EXPECT_LE(std::max(pixel[1], pixel[2]), 2);
        red += pixel[0] > 200;
    }
    EXPECT_GT(red, 300);
}

}  // namespace
