// The drive's answers as a strict JSON reader takes them, whatever bytes the game's texts hold.

#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cctype>

#include "tools/drive/Json.h"

namespace {

struct Text {
    const char* what;
    std::string bytes;
    /// As a label shows it: U+FFFD for each byte that begins no character.
    std::string shown;
};

const Text kTexts[] = {
    {"well-formed", "Ann \xe7\x8e\x8b \xe2\x9c\x93 \xf0\x9f\x98\x80", "Ann \u738b \u2713 \U0001F600"},
    {"a byte that is never UTF-8", "Ann\xff", "Ann\uFFFD"},
    {"stray continuations", "\x80\xbfx", "\uFFFD\uFFFDx"},
    {"overlong forms of a slash", "\xc0\xaf \xe0\x80\xaf \xf0\x80\x80\xaf", "\uFFFD \uFFFD \uFFFD"},
    {"a surrogate", "a\xed\xa0\x80z", "a\uFFFDz"},
    {"past the last character", "\xf4\x90\x80\x80", "\uFFFD"},
    {"cut at the end", "\xe7\x8e", "\uFFFD"},
    {"cut before a character", "\xe7\x8e\xe7\x8e\x8b", "\uFFFD\u738b"},
    {"cut before plain letters", "\xf0\x9f\x98x", "\uFFFDx"},
    {"control characters", std::string("a\0b\x01\x1f\n\t\r\x7f", 9), std::string("a\0b\x01\x1f\n\t\r\x7f", 9)},
};

void PrintTo(const Text& text, std::ostream* out) {
    *out << text.what;
}

/// Reads one answer as a strict reader would, refusing bytes that are no UTF-8 and unescaped control characters.
rapidjson::Document strictlyRead(const std::string& line) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseValidateEncodingFlag>(line.data(), line.size());
    return document;
}

std::string textOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

class DriveJson : public testing::TestWithParam<Text> {};

TEST_P(DriveJson, WritesATextAsValidJsonOnOneLine) {
    const Text& text = GetParam();
    // Texts come as values, such as a label's, and as keys, such as a store key's.
    const std::string line = drive::printJson(engine::ValueMap{{text.bytes, engine::ValueVector{text.bytes}}});
    EXPECT_THAT(line, testing::Not(testing::HasSubstr("\n")));
    const rapidjson::Document read = strictlyRead(line);
    ASSERT_FALSE(read.HasParseError()) << "refused at byte " << read.GetErrorOffset();
    ASSERT_TRUE(read.IsObject() && read.MemberCount() == 1);
    const auto& member = *read.MemberBegin();
    EXPECT_EQ(textOf(member.name), text.shown);
    ASSERT_TRUE(member.value.IsArray() && member.value.Size() == 1 && member.value[0].IsString());
    EXPECT_EQ(textOf(member.value[0]), text.shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, DriveJson, testing::ValuesIn(kTexts), [](const auto& info) {
    std::string name = info.param.what;
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

}  // namespace
