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

TEST(OnlineText, ShortCreditsChangeTheirUnitAtEachThousand) {
    const std::pair<double, const char*> cases[]{{-5, "-5"},           {999, "999"},        {1000, "1.0k"},
                                                 {999'999, "1000.0k"}, {1'234'567, "1.2m"}, {INT_MAX, "2.1b"},
                                                 {3e9, "3.0b"},        {1.5e12, "1500.0b"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(Player::convertCredit(amount), text);
}

TEST(OnlineText, ChatLinesBreakAtBlanksAndNeverInsideACharacter) {
    EXPECT_THAT(linesOf("good luck to you all"), ElementsAre("good luck", "to you all"));
    EXPECT_THAT(linesOf(std::string(38, 'a')),
                ElementsAre(std::string(12, 'a'), std::string(12, 'a'), std::string(14, 'a'), ""));
    EXPECT_THAT(linesOf("aжжжжжжжжжжжжж"), ElementsAre("aжжжжжжжжжжж", "жж"));
    // A Chinese character takes the room of two letters, as it is about twice as wide.
    EXPECT_THAT(linesOf("大家好我是张小红祝你好运"), ElementsAre("大家好我是张", "小红祝你好运"));
    EXPECT_THAT(linesOf("a大家好我是张"), ElementsAre("a大家好我是", "张"));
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

}  // namespace
