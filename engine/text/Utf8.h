#pragma once

#include <string>
#include <string_view>

namespace engine {

/// U+FFFD, which stands for bytes that are no UTF-8.
inline constexpr char32_t kReplacementCharacter = 0xfffd;

/// The character that begins at `at`, moving `at` past it: past a well-formed character, or past a byte that begins
/// none and whatever continues it, which gives the replacement character.
char32_t nextCharacter(std::string_view text, std::size_t& at);
/// Each byte that begins no well-formed character (a stray continuation, an overlong form, a surrogate, a number past
/// the last character, a cut sequence) gives one replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

}  // namespace engine
