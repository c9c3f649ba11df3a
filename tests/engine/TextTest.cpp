// Text as a player reads it: names and messages in any script, set in the game's own lettering and in its TrueType
// face. Letters that the lettering lacks come from the faces installed beside the game.

#include <fmt/format.h>

#include <cstdlib>
#include <functional>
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

    /// Sets a text and draws it as a label does where it can be seen, a frame after those drawn before it, which it
    /// may then take the room of.
    TextLayout shown(Font& font, std::string_view text) {
        TextLayout layout(font, text, Align::Left, {});
        drawAgain(layout);
        return layout;
    }

    void drawAgain(TextLayout& layout) {
        runtime.tick();
        layout.paint();
    }

    /// The replacement mark of a font, held while the test runs, so that its glyph stays the same.
    const Glyph* markOf(Font& font) { return marks.emplace_back(shown(font, "\uFFFD")).glyphs.front().glyph; }

private:
    std::vector<TextLayout> marks;
};

/// What a layout draws: each glyph's picture and where it goes.
std::vector<std::tuple<const Texture*, Rect, Rect>> drawingOf(const TextLayout& layout) {
    std::vector<std::tuple<const Texture*, Rect, Rect>> drawing;
    for (const auto& [glyph, area, isFallback] : layout.glyphs)
        drawing.emplace_back(glyph->texture.get(), glyph->source, area);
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
            const TextLayout layout = shown(*font, text);
            EXPECT_FALSE(layout.glyphs.empty());
            for (const auto& placed : layout.glyphs) EXPECT_NE(placed.glyph, question);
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
        for (const auto& [glyph, area, isFallback] : layout.glyphs) {
            if (std::ranges::find(layout.words, glyph, &std::shared_ptr<const Glyph>::get) == layout.words.end())
                latin = area;
        }
        return latin;
    };
    Font& font = *trueType;

    // A paragraph that begins in Hebrew runs from the right: its first word shows rightmost.
    const TextLayout hebrew = shown(font, "דוד לוי");
    ASSERT_EQ(hebrew.words.size(), 2);
    EXPECT_GT(placeOf(hebrew, 0).minX(), placeOf(hebrew, 1).maxX());
    // So does Latin after it, which keeps its own order; before it, Latin leads from the left.
    const TextLayout hebrewFirst = shown(font, "דוד Ann");
    EXPECT_LT(latinOf(hebrewFirst).maxX(), placeOf(hebrewFirst, 0).minX());
    const TextLayout latinFirst = shown(font, "Ann דוד לוי");
    EXPECT_LT(latinOf(latinFirst).maxX(), placeOf(latinFirst, 1).minX());
    EXPECT_LT(placeOf(latinFirst, 1).maxX(), placeOf(latinFirst, 0).minX());

    // Lam and alef join into one letter, narrower than the two apart.
    const auto widthOf = [&](const char* text) { return TextLayout(font, text, Align::Left, {}).size.width; };
    EXPECT_LT(widthOf("لا"), 0.8f * (widthOf("ل") + widthOf("ا")));
    // Numbers in Arabic text still read from the left.
    const TextLayout number = shown(font, "علي 12");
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
            const TextLayout layout = shown(*each, text);
            // Each glyph drawn, named by the piece that it is the glyph of.
            std::vector<std::string> shown;
            for (const auto& [glyph, area, isFallback] : layout.glyphs) {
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
    TextLayout layout(font, "ربحت 1,000 علي 1.5", Align::Left, {firstHalf + 1, 0});
    drawAgain(layout);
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
        for (const auto& [glyph, area, isFallback] : layout.glyphs) {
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
    const TextLayout mark = shown(font, "\uFFFD");
    ASSERT_EQ(mark.glyphs.size(), 1);
    const Glyph* replacement = mark.glyphs.front().glyph;
    for (const std::string_view broken : {"\xff", "\x80", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe5\xbc"}) {
        const TextLayout layout = shown(font, fmt::format("A{}", broken));
        ASSERT_EQ(layout.glyphs.size(), 2) << testing::PrintToString(broken);
        EXPECT_EQ(layout.glyphs[1].glyph, replacement) << testing::PrintToString(broken);
    }
}

TEST_F(Text, ALetterIsDrawnOnceForEachSizeAndInkAndTheSameTextAddsNothing) {
    const auto texturesFor = [&](Font& font, const char* text) {
        const int before = Texture::liveCount();
        shown(font, text);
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
        const TextLayout layout = shown(*small, encodeUtf8(many));
        ASSERT_EQ(layout.glyphs.size(), many.size());
        EXPECT_EQ(layout.glyphs.back().glyph, mark);
        std::set<const Glyph*> drawn;
        for (const auto& placed : layout.glyphs) drawn.insert(placed.glyph);
        EXPECT_LT(drawn.size(), 1100);
        EXPECT_GT(drawn.size(), 900);
        // Pages and their halves, none of them larger than a graphics card takes.
        EXPECT_LT(Texture::liveCount() - texturesBefore, 40);
        for (const auto& placed : layout.glyphs) EXPECT_LE(placed.glyph->texture->size().height, 2048);
    }
    // Once the text has gone, the letters it could not show draw as themselves.
    const TextLayout after = shown(*small, encodeUtf8(many.substr(many.size() - 100)));
    for (const auto& placed : after.glyphs) EXPECT_NE(placed.glyph, mark);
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
    TextLayout kept = shown(*small, "王李");
    const std::vector<TextLayout::Placed> keptBefore = kept.glyphs;
    for (char32_t first = 0x4e00; first < 0x4e00 + 6000; first += 250) {
        const TextLayout passing = shown(*small, chinese(first, 250));
        ASSERT_EQ(passing.glyphs.size(), 250);
        for (const auto& placed : passing.glyphs) ASSERT_NE(placed.glyph, mark);
    }
    for (const auto& [script, text] : kNames) {
        SCOPED_TRACE(script);
        const TextLayout layout = shown(*small, text);
        if (decodeUtf8(text).find(kReplacementCharacter) != std::u32string::npos) continue;
        for (const auto& placed : layout.glyphs) EXPECT_NE(placed.glyph, mark);
    }
    // A text that lives and is drawn again shows its letters again, just where they were.
    drawAgain(kept);
    ASSERT_EQ(kept.glyphs.size(), keptBefore.size());
    for (std::size_t i = 0; i < keptBefore.size(); ++i) {
        EXPECT_EQ(kept.glyphs[i].glyph, keptBefore[i].glyph);
        EXPECT_EQ(kept.glyphs[i].area, keptBefore[i].area);
        EXPECT_TRUE(kept.glyphs[i].glyph->texture);
    }
}

TEST_F(Text, TheLettersOfAllSizesStayWithinOneBudgetAndThoseOnScreenStayAsTheyWere) {
    // Letters this large take about 200 kB each with their halves, and ten of them fill a page.
    const std::shared_ptr<Font> huge = Font::trueType(kTrueType, 200);
    const std::shared_ptr<Font> large = Font::trueType(kTrueType, 150);
    const Glyph* mark = markOf(*huge);
    // Texts that are drawn once and then live on undrawn, each keeping one letter of a page: far more pages than fit
    // the budget.
    std::vector<TextLayout> keeping;
    std::vector<LabelPtr> onScreen;
    const auto pageOfTen = [&](char32_t first, Font& font) {
        const TextLayout passing = shown(font, chinese(first, 10));
        for (const auto& placed : passing.glyphs) ASSERT_NE(placed.glyph, mark);
        EXPECT_LE(Fallback::bytesOfPages(), kPagesBudget);
        keeping.push_back(shown(font, chinese(first, 1)));
    };
    for (char32_t first = 0x5000; first < 0x5000 + 30; first += 10) {
        pageOfTen(first, *huge);
        onScreen.push_back(scene->addChild(Label::trueType(kTrueType, 200, chinese(first + 1, 2))));
        onScreen.back()->setAnchor({});
        onScreen.back()->setScale(0.2f);
        onScreen.back()->setPosition({static_cast<float>(onScreen.size() - 1) * 90, 20});
    }
    runtime.tick();
    const Image before = runtime.screenshot();

    for (char32_t first = 0x6000; first < 0x6000 + 600; first += 10) pageOfTen(first, first % 20 ? *huge : *large);
    const TextLayout name = shown(*huge, "张小红");
    for (const auto& placed : name.glyphs) EXPECT_NE(placed.glyph, mark);
    EXPECT_LE(Fallback::bytesOfPages(), kPagesBudget);
    // No page that shows is drawn afresh.
    EXPECT_EQ(runtime.screenshot().pixels, before.pixels);
}

TEST_F(Text, ATextThatNeedsMoreThanTheWholeBudgetShowsTheMarkForTheRestWithinIt) {
    // About 200 kB each with their halves: six hundred of them are nearly twice the budget.
    const std::shared_ptr<Font> huge = Font::trueType(kTrueType, 200);
    const TextLayout hostile = shown(*huge, chinese(0x7000, 600));
    EXPECT_LE(Fallback::bytesOfPages(), kPagesBudget);
    ASSERT_EQ(hostile.glyphs.size(), 600);
    const std::shared_ptr<const Glyph> mark = huge->fallback().glyph(kReplacementCharacter);
    EXPECT_NE(hostile.glyphs.front().glyph, mark.get());
    EXPECT_EQ(hostile.glyphs.back().glyph, mark.get());
}

/// A name of three Arabic words of four letters, which no other number shares.
std::string arabicName(int number) {
    constexpr std::u32string_view kLetters = U"ابتثجحخدذرزسشصضطظعغفقكلمنهوي";
    std::u32string name;
    for (int word = 0; word < 3; ++word) {
        if (word > 0) name += U' ';
        for (int rest = 3 * number + word, letter = 0; letter < 4; ++letter, rest /= static_cast<int>(kLetters.size()))
            name += kLetters[static_cast<std::size_t>(rest) % kLetters.size()];
    }
    return encodeUtf8(name);
}

/// A list of names in labels, one above the other from the bottom of the window, `pitch` apart.
struct Column {
    NodePtr node = Node::create();
    std::vector<LabelPtr> rows;

    Column(Scene& scene, const std::vector<std::string>& names, const std::function<LabelPtr(const std::string&)>& row,
           float pitch) {
        scene.addChild(node);
        for (const std::string& name : names) {
            rows.push_back(node->addChild(row(name)));
            rows.back()->setAnchor({});
            rows.back()->setPosition({0, pitch * static_cast<float>(rows.size() - 1)});
        }
    }
};

TEST_F(Text, AThousandRowsLaidOutPaintNothingUntilDrawnAndThenThoseInView) {
    std::vector<std::string> names;
    for (int number = 0; number < 1000; ++number) names.push_back(arabicName(number));
    const int texturesBefore = Texture::liveCount();
    const std::size_t bytesBefore = Fallback::bytesOfPages();
    Column list(
        *scene, names, [](const std::string& name) { return Label::bitmap(kLettering, name); }, 40);
    EXPECT_EQ(Texture::liveCount(), texturesBefore);
    EXPECT_EQ(Fallback::bytesOfPages(), bytesBefore);

    // Three rows show in the window, and those next to it may reach into it: a page and its half for each.
    runtime.tick();
    const int painted = Texture::liveCount() - texturesBefore;
    EXPECT_GE(painted, 2 * 3);
    EXPECT_LE(painted, 2 * 5);
    // A row that scrolls into view is painted then.
    list.node->setPosition({0, -200});
    runtime.tick();
    EXPECT_GE(Texture::liveCount() - texturesBefore, painted + 2 * 3);
}

TEST_F(Text, AListScrolledEndToEndStaysWithinTheBudgetAndShowsEveryLetter) {
    // Names of three letters, none of which another has: far more letters than a fallback paints at once, and at
    // this size far more bytes than the budget.
    const std::shared_ptr<Font> large = Font::trueType(kTrueType, 100);
    const Glyph* mark = markOf(*large);
    std::vector<std::string> names;
    for (char32_t first = 0x4e00; names.size() < 1000; first += 3) names.push_back(chinese(first, 3));
    constexpr float kPitch = 30;
    Column list(
        *scene, names,
        [](const std::string& name) {
            LabelPtr row = Label::trueType(kTrueType, 100, name);
            row->setScale(0.25f);
            return row;
        },
        kPitch);
    for (float scrolled = 0; scrolled < kPitch * 1000; scrolled += kPitch / 2) {
        list.node->setPosition({0, -scrolled});
        runtime.tick();
        ASSERT_LE(Fallback::bytesOfPages(), kPagesBudget);
        for (std::size_t row = static_cast<std::size_t>(scrolled / kPitch); row < names.size(); ++row) {
            if (kPitch * static_cast<float>(row) - scrolled > kWindow.height) break;
            for (const char32_t c : decodeUtf8(names[row])) {
                const std::shared_ptr<const Glyph> letter = large->fallback().glyph(c);
                ASSERT_NE(letter.get(), mark) << row;
                ASSERT_TRUE(letter->texture) << row;
            }
        }
    }
}

TEST_F(Text, ATabThatReplacesAListDrawsItsNamesInTheirLetters) {
    // Ninety names of twelve letters each, more than a fallback paints at once, all in view; then the fifty names of
    // another tab, set while the rows before are still there.
    const std::shared_ptr<Font> small = Font::trueType(kTrueType, 14);
    const Glyph* mark = markOf(*small);
    std::vector<std::string> before;
    for (char32_t first = 0x4e00; before.size() < 90; first += 12) before.push_back(chinese(first, 12));
    std::vector<std::string> after;
    for (char32_t first = 0x8000; after.size() < 50; first += 6) after.push_back(chinese(first, 6));
    const auto row = [](const std::string& name) { return Label::trueType(kTrueType, 14, name); };
    auto tab = std::make_unique<Column>(*scene, before, row, 1);
    runtime.tick();
    auto next = std::make_unique<Column>(*scene, after, row, 1);
    tab->node->removeFromParent();
    tab.reset();
    runtime.tick();
    for (const std::string& name : after) {
        for (const char32_t c : decodeUtf8(name)) {
            const std::shared_ptr<const Glyph> letter = small->fallback().glyph(c);
            ASSERT_NE(letter.get(), mark) << name;
            ASSERT_TRUE(letter->texture) << name;
        }
    }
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
