#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/Text.h"
#include "online/ChatMessages.h"
#include "online/Player.h"

using testing::ElementsAre;

namespace {

std::vector<std::string> linesOf(std::string_view content) {
    std::vector<std::string> texts;
    for (const ChatLine& line : cutIntoLines(content)) texts.push_back(line.text);
    return texts;
}

TEST(OnlineText, EveryLineOfAMessageReadsInTheDirectionOfItsParagraph) {
    const auto shown = [](std::string_view content) {
        std::vector<std::string> texts;
        for (const ChatLine& line : cutIntoLines(content)) texts.push_back(shownLine(line));
        return texts;
    };
    // The second line alone begins with the other direction's letters; a new paragraph finds its own.
    EXPECT_THAT(shown("ربحت اليوم Ann and Bob"), ElementsAre("ربحت اليوم", "\u200fAnn and Bob"));
    EXPECT_THAT(shown("Ann and Bob علي حسن"), ElementsAre("Ann and Bob", "\u200eعلي حسن"));
    EXPECT_THAT(shown("ربحت\nAnn and Bob"), ElementsAre("ربحت", "Ann and Bob"));
    EXPECT_THAT(shown("good luck to you all"), ElementsAre("good luck", "to you all"));
}

TEST(OnlineText, ShortCreditsChangeTheirUnitAtEachThousand) {
    const std::pair<double, const char*> cases[]{{-5, "-5"},           {999, "999"},        {1000, "1.0k"},
                                                 {999'999, "1000.0k"}, {1'234'567, "1.2m"}, {INT_MAX, "2.1b"},
                                                 {3e9, "3.0b"},        {1.5e12, "1500.0b"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(Player::convertCredit(amount), text);
}

TEST(OnlineText, ChatLinesBreakAtBlanksNeverInsideACharacterAndNeverBeforeAClosingSign) {
    EXPECT_THAT(linesOf("good luck to you all"), ElementsAre("good luck", "to you all"));
    EXPECT_THAT(linesOf(std::string(38, 'a')),
                ElementsAre(std::string(12, 'a'), std::string(12, 'a'), std::string(14, 'a'), ""));
    EXPECT_THAT(linesOf("aжжжжжжжжжжжжж"), ElementsAre("aжжжжжжжжжжж", "жж"));
    // A Chinese character takes the room of two letters, as it is about twice as wide.
    EXPECT_THAT(linesOf("大家好我是张小红祝你好运"), ElementsAre("大家好我是张", "小红祝你好运"));
    EXPECT_THAT(linesOf("a大家好我是张"), ElementsAre("a大家好我是", "张"));
    // A closing sign goes to the next line with the character before it, and an opening bracket with what it opens.
    EXPECT_THAT(linesOf("恭喜你们大家，赢大奖！"), ElementsAre("恭喜你们大", "家，赢大奖！"));
    EXPECT_THAT(linesOf("恭喜你们大家！！赢大奖"), ElementsAre("恭喜你们大", "家！！赢大奖"));
    EXPECT_THAT(linesOf("大家好我是张小红祝你好运。大家"), ElementsAre("大家好我是张", "小红祝你好", "运。大家"));
    EXPECT_THAT(linesOf("大家好我是「张小红」"), ElementsAre("大家好我是", "「张小红」"));
    EXPECT_THAT(linesOf("aaaaaaaaaaaa!"), ElementsAre("aaaaaaaaaaa", "a!"));
    EXPECT_THAT(linesOf("hello there !"), ElementsAre("hello", "there !"));
    EXPECT_THAT(linesOf("abcdefghijkl ?"), ElementsAre("abcdefghijk", "l ?"));
    // With no other break to take, the width decides.
    EXPECT_THAT(linesOf("好！！！！！！！"), ElementsAre("好！！！！！", "！！"));
    // A line break or a blank just beyond a full line ends it and starts no line of its own.
    EXPECT_THAT(linesOf("aaaaaaaaaaaa\nb"), ElementsAre("aaaaaaaaaaaa", "b"));
    EXPECT_THAT(linesOf("aaaaaaaaaaaa bb"), ElementsAre("aaaaaaaaaaaa", "bb"));
}

TEST(OnlineText, AMessageShowsEachControlCharacterAsABlankAndAtMostEightLines) {
    EXPECT_THAT(linesOf("three\tfour"), ElementsAre("three four"));
    EXPECT_THAT(linesOf("a\x7f"
                        "b\u0085c\u2028d\re\nf"),
                ElementsAre("a b c d e", "f"));
    const auto repeated = [](std::string_view text, int times) {
        std::string all;
        for (int time = 0; time < times; ++time) all += text;
        return all;
    };
    EXPECT_THAT(linesOf(std::string(256, '\n')), ElementsAre("", "", "", "", "", "", "", "…"));
    EXPECT_THAT(linesOf(repeated("a\n", 20)), ElementsAre("a", "a", "a", "a", "a", "a", "a", "a…"));
    // The mark takes room of its own, and the last line still breaks at a blank where it can.
    const std::string sevenLines = repeated("a\n", 7);
    EXPECT_THAT(linesOf(sevenLines + "hello there my friend"), testing::Contains("hello there my…"));
    EXPECT_EQ(linesOf(std::string(127, 'a')).back(), std::string(16, 'a') + "…");
    // A message that ends on the eighth line is shown whole.
    EXPECT_EQ(linesOf(std::string(126, 'a')).back(), std::string(17, 'a'));
    EXPECT_EQ(linesOf(sevenLines + std::string(17, 'b') + "\n").back(), std::string(17, 'b'));
    for (const std::string& message : {std::string(126, 'a'), std::string(127, 'a'), sevenLines + "b\n"}) {
        EXPECT_EQ(linesOf(message).size(), 8) << message;
    }
}

TEST(OnlineText, ASendersNameKeepsToOneLineAndTwelveColumns) {
    const std::pair<std::string_view, std::string_view> cases[]{
        {"张小红王大明", "张小红王大明"},
        {"张小红王大明李", "张小红王大…"},
        {"aaaaaaaaaa张小", "aaaaaaaaaa…"},
        {"Abcdefghij lmn", "Abcdefghij…"},
        {"Max_Power", "Max Power"},
        {"Top\nBottom", "Top Bottom"},
        {"a\tb\rc\x7f"
         "d\u0085e\u2028f\u2029",
         "a b c d e f "},
    };
    for (const auto& [received, shown] : cases) {
        EXPECT_EQ(shownSenderName(received), shown);
        EXPECT_LE(utf8Columns(shownSenderName(received)), 12) << received;
    }
}

TEST(OnlineText, ChatLinesKeepEveryBracketAndAngleQuoteWithWhatItEncloses) {
    // Brackets of every kind that right-to-left text pairs, and the angle quotes that it turns round as they do.
    for (const std::string_view closing : {")", "\u00bb", "\u203a", "\u2769", "\u2046", "\u2986"}) {
        EXPECT_THAT(linesOf(fmt::format("aaaaaaaaaaaa{}", closing)),
                    ElementsAre("aaaaaaaaaaa", fmt::format("a{}", closing)));
    }
    for (const std::string_view opening : {"(", "\u00ab", "\u2039", "\u2768", "\u2045", "\u2985"}) {
        EXPECT_THAT(linesOf(fmt::format("aaaaaaaaaaa{}b", opening)),
                    ElementsAre("aaaaaaaaaaa", fmt::format("{}b", opening)));
    }
}

}  // namespace
