#pragma once

/// What a player's name may hold. The server refuses a name with a control character, and the game shows one as a
/// blank, since a name can also come from data that was stored before the server checked it.
namespace protocol {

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
