/*
 * Measures, cuts and cleans UTF-8 text. Counting and cutting by characters looks at the bytes
 * alone, while columns need each character decoded, since its width depends on its code point.
 * `cleanName` and `cleanMessage` first make the text well-formed and then cut it by bytes.
 */
#include "core/Text.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/text/Utf8.h"
#include "protocol/Names.h"

namespace {

// In UTF-8 the later bytes of a character have the form 10xxxxxx; any other byte begins one.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

bool isWide(char32_t c) {
    const auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    return within(0x1100, 0x115F) || within(0x2E80, 0x303E) || within(0x3041, 0x33FF) || within(0x3400, 0x4DBF) ||
           within(0x4E00, 0x9FFF) || within(0xA000, 0xA4CF) || within(0xAC00, 0xD7A3) || within(0xF900, 0xFAFF) ||
           within(0xFE30, 0xFE4F) || within(0xFF00, 0xFF60) || within(0xFFE0, 0xFFE6) || within(0x1F300, 0x1F64F) ||
           within(0x1F900, 0x1F9FF) || within(0x20000, 0x3FFFD);
}

enum class LineFeeds { Kept, Replaced };

/// Decoded and encoded again, so that each byte that is no UTF-8 becomes U+FFFD.
std::string withBlanksForControls(std::string_view text, LineFeeds lineFeeds) {
    std::u32string characters = engine::decodeUtf8(text);
    std::ranges::replace_if(
        characters,
        [lineFeeds](char32_t c) {
            return protocol::isControlCharacter(c) && !(c == U'\n' && lineFeeds == LineFeeds::Kept);
        },
        U' ');
    return engine::encodeUtf8(characters);
}

/// The longest start of well-formed UTF-8 that has at most `bytes`; never ends inside a character.
std::string startWithin(std::string text, std::size_t bytes) {
    // Past this check `bytes` is below the size, so `text[end]` is a valid place.
    if (text.size() <= bytes) return text;
    // Steps back to the start of the character that the limit would split: "aé" has three bytes,
    // so a limit of 2 falls inside "é" and leaves "a".
    std::size_t end = bytes;
    while (end > 0 && !startsCharacter(text[end])) --end;
    text.resize(end);
    return text;
}

}  // namespace

std::size_t utf8Columns(std::string_view text) {
    std::size_t columns = 0;
    // `nextCharacter` moves `at` on, which is why the loop header has no step.
    for (std::size_t at = 0; at < text.size();) columns += isWide(engine::nextCharacter(text, at)) ? 2 : 1;
    return columns;
}

std::string utf8PrefixWithin(std::string_view text, std::size_t columns) {
    std::size_t taken = 0;
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size();) {
        taken += isWide(engine::nextCharacter(text, at)) ? 2 : 1;
        if (taken > columns) break;
        // Moves only once the character has fitted. With 2 columns, "a" and a wide character would
        // take 3, so just "a" is kept.
        end = at;
    }
    return std::string(text.substr(0, end));
}

std::size_t utf8Length(std::string_view text) {
    return std::ranges::count_if(text, startsCharacter);
}

std::string utf8Prefix(std::string_view text, std::size_t characters) {
    std::size_t seen = 0;
    // `seen` rises only on bytes that begin a character, and the search stops at the first byte of
    // the one too many. With `characters` 1, "éa" stops at "a" and gives "é"; shorter text is
    // returned whole.
    const auto end =
        std::ranges::find_if(text, [&](char byte) { return startsCharacter(byte) && seen++ == characters; });
    return {text.begin(), end};
}

std::string onOneLine(std::string_view name) {
    return withBlanksForControls(name, LineFeeds::Replaced);
}

std::string inPlainLines(std::string_view message) {
    return withBlanksForControls(message, LineFeeds::Kept);
}

std::string cleanName(std::string_view name) {
    // The cut comes last because cleaning can lengthen the text: one bad byte becomes the three
    // bytes of U+FFFD.
    return startWithin(onOneLine(name), protocol::kMostNameBytes);
}

std::string cleanMessage(std::string_view message) {
    return startWithin(inPlainLines(message), protocol::kMostMessageBytes);
}

bool isUtf8(std::string_view text) {
    // A byte that begins no character comes back as the three of U+FFFD, so only well-formed text survives unchanged.
    return engine::encodeUtf8(engine::decodeUtf8(text)) == text;
}

std::string blanksToUnderscores(std::string text) {
    std::ranges::replace(text, ' ', '_');
    return text;
}

// A typed underscore does not survive the round trip: "a_b" comes back as "a b".
std::string underscoresToBlanks(std::string text) {
    std::ranges::replace(text, '_', ' ');
    return text;
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            // Works byte by byte, so a character may give several groups: "é" becomes "%C3%A9".
            // The cast keeps the value within 0 to 255, which is two digits.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}
