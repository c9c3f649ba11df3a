#include "core/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::size_t utf8Length(std::string_view text) {
    return std::ranges::count_if(text, startsCharacter);
}

std::string utf8Prefix(std::string_view text, std::size_t characters) {
    std::size_t seen = 0;
    const auto end =
        std::ranges::find_if(text, [&](char byte) { return startsCharacter(byte) && seen++ == characters; });
    return {text.begin(), end};
}

std::string blanksToUnderscores(std::string text) {
    std::ranges::replace(text, ' ', '_');
    return text;
}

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
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}
