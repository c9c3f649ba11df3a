/*
 * Turns UTF-8 into code points and back. Decoding goes through nextCharacter, which consumes at
 * least one byte per call, so decodeUtf8 comes to an end on any input. A malformed sequence is
 * read as far as its continuation bytes go and only then refused as a whole.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>
#include <cstdint>

namespace engine {

// `at` must lie inside the text, as the first byte is read without a check.
char32_t nextCharacter(std::string_view text, std::size_t& at) {
    constexpr std::array<char32_t, 5> kLeastOfLength{0, 0, 0x80, 0x800, 0x10000};
    constexpr char32_t kLastCharacter = 0x10ffff;
    const auto lead = static_cast<std::uint8_t>(text[at++]);
    // The leading one bits give the length: 0xE2 is 11100010, so three bytes. A stray continuation
    // such as 0x80 gives 1, which is refused below.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    char32_t character = lead & (0x7f >> length);
    int read = 1;
    for (; read < length && at < text.size() && (text[at] & 0xc0) == 0x80; ++read) {
        character = character << 6 | (text[at++] & 0x3f);
    }
    const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
    // The length is checked before it indexes the table. 0xC0 0x80 decodes to 0, less than the
    // 0x80 that two bytes must reach, so it is overlong.
    const bool valid = length >= 2 && length <= 4 && read == length && character >= kLeastOfLength[length] &&
                       character <= kLastCharacter && !isSurrogate;
    return valid ? character : kReplacementCharacter;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) characters += nextCharacter(text, at);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string bytes;
    const auto continuation = [](char32_t c, int shift) { return static_cast<char>(0x80 | (c >> shift & 0x3f)); };
    for (const char32_t c : characters) {
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += {static_cast<char>(0xc0 | c >> 6), continuation(c, 0)};
        } else if (c < 0x10000) {
            bytes += {static_cast<char>(0xe0 | c >> 12), continuation(c, 6), continuation(c, 0)};
        } else {
            bytes += {static_cast<char>(0xf0 | c >> 18), continuation(c, 12), continuation(c, 6), continuation(c, 0)};
        }
    }
    return bytes;
}

}  // namespace engine
