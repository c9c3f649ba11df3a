#pragma once

#include <cstddef>

/// What a player's name and a chat message may hold. The server refuses a name with a control character, and the game
/// shows one as a blank, since a name can also come from data that was stored before the server checked it.
namespace protocol {

/// The longest name the server takes, in bytes of UTF-8.
inline constexpr std::size_t kMostNameBytes = 128;
/// The longest chat message the server takes. Typing stops well short of it, so only a message of many bytes that are
/// no UTF-8 (each of which the game sends as a replacement character of three) comes near.
inline constexpr std::size_t kMostMessageBytes = 512;

/// The characters that would break a name's line or disturb its text: the C0 controls (line feed, carriage return,
/// tab, escape...), delete, the C1 controls (next line...), and the line and paragraph separators.
constexpr bool isControlCharacter(char32_t c) {
    constexpr char32_t kFirstPrintable = 0x20;
    constexpr char32_t kDelete = 0x7f;
    constexpr char32_t kLastC1 = 0x9f;
    constexpr char32_t kLineSeparator = 0x2028;
    constexpr char32_t kParagraphSeparator = 0x2029;
    return c < kFirstPrintable || (c >= kDelete && c <= kLastC1) || c == kLineSeparator || c == kParagraphSeparator;
}

}  // namespace protocol
