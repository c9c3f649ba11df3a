#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The number of characters in UTF-8 text.
std::size_t utf8Length(std::string_view text);

/// At most the first `characters` characters of UTF-8 text; never ends inside a character.
std::string utf8Prefix(std::string_view text, std::size_t characters);

/// The room UTF-8 text takes in a column of even letters: two for a wide character (Chinese, Japanese, Korean, and
/// their full-width signs), one for any other.
std::size_t utf8Columns(std::string_view text);

/// The longest start of UTF-8 text that takes at most `columns`; never ends inside a character.
std::string utf8PrefixWithin(std::string_view text, std::size_t columns);

/// A received name as it is shown: on one line, with a blank for each control character
/// (`protocol::isControlCharacter`). The game cannot count on the server to have refused those, as a name may come from
/// data stored before it did.
std::string onOneLine(std::string_view name);
/// Received chat as it is shown: a blank for each control character but the line feed, which still breaks a line.
std::string inPlainLines(std::string_view message);

/// A name in the form that the server takes, for the game to keep and send: on one line (`onOneLine`), with U+FFFD for
/// each byte that is no UTF-8, and cut between characters to at most `protocol::kMostNameBytes`. A name that the
/// server refused would keep its player from every room.
std::string cleanName(std::string_view name);
/// A chat message in the form that the server takes: as `cleanName` makes a name, but with its line feeds, and cut to
/// at most `protocol::kMostMessageBytes`.
std::string cleanMessage(std::string_view message);
/// Whether text is well-formed UTF-8.
bool isUtf8(std::string_view text);

/// Names and chat travel with "_" for every blank...
std::string blanksToUnderscores(std::string text);
/// ...and get their blanks back when they are shown.
std::string underscoresToBlanks(std::string text);

/// Writes every byte other than a letter, a digit or one of "-._~" as "%XX".
std::string percentEncode(std::string_view text);
