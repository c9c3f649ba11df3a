/*
 * Reads and checks the values of one request. The public readers fetch through `value`, which
 * insists on exactly one value per key, then test the form they need and throw `Refused` if it
 * does not fit. Most return references into the caller's map, so that map must outlive both the
 * `Query` and what was read from it.
 */
#include "server/api/Query.h"

#include <rapidjson/encodings.h>
#include <rapidjson/memorystream.h>

#include <algorithm>
#include <charconv>

#include "protocol/Names.h"
#include "server/rooms/ComputerPlayer.h"

namespace server {

namespace {

constexpr size_t kMaxIdentifierBytes = 64;

bool isPlainText(const std::string& text, LineBreaks lineBreaks) {
    rapidjson::MemoryStream stream(text.data(), text.size());
    // Goes by position, not by a zero byte, so a zero inside the text is decoded and refused as a
    // control character. A sequence cut off at the end fails to decode, because the stream yields
    // zeros there.
    while (stream.Tell() < text.size()) {
        unsigned character = 0;
        if (!rapidjson::UTF8<>::Decode(stream, &character)) return false;
        const bool isAllowedBreak = character == '\n' && lineBreaks == LineBreaks::Allowed;
        if (protocol::isControlCharacter(character) && !isAllowedBreak) return false;
    }
    return true;
}

}  // namespace

bool isIdentifier(std::string_view text) {
    const auto allowed = [](char c) {
        // Spelled out as ASCII ranges, so the locale has no say and bytes of accented letters
        // fail.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    };
    return !text.empty() && text.size() <= kMaxIdentifierBytes && std::ranges::all_of(text, allowed);
}

int Query::integer(const std::string& key, int least, int most) const {
    const std::string& digits = value(key);
    const char* const end = digits.data() + digits.size();
    int number = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // The whole value must be a number: `12a` stops before the end, and an empty text, `+5` or a
    // number too large for an int sets `error`. `-5` is read, and then held against the bounds.
    if (error != std::errc{} || stop != end || number < least || number > most) throw Refused{};
    return number;
}

const std::string& Query::text(const std::string& key, size_t maxBytes) const {
    return checkedText(key, maxBytes, LineBreaks::Allowed);
}

std::string Query::name(const std::string& key) const {
    std::string name = checkedText(key, protocol::kMostNameBytes, LineBreaks::Refused);
    // Works on a copy, after the check: `Ann_Lee` becomes `Ann Lee`. Replacing single bytes is
    // sound, since in UTF-8 no part of a longer character equals `_`.
    std::ranges::replace(name, '_', ' ');
    return name;
}

const std::string& Query::playerId(const std::string& key) const {
    const std::string& id = value(key);
    if (!isIdentifier(id)) throw Refused{};
    return id;
}

const std::string& Query::personId(const std::string& key) const {
    const std::string& id = playerId(key);
    // The identifier is well formed but carries the computer players' prefix, and here only a
    // person will do.
    if (id.starts_with(ComputerPlayer::kIdPrefix)) throw Refused{};
    return id;
}

const std::string& Query::optionalPersonId(const std::string& key) const {
    const std::string& id = value(key);
    // The key itself must still be present; only its value may be empty.
    return id.empty() ? id : personId(key);
}

const std::string& Query::optionalId(const std::string& key) const {
    // Static because the function returns a reference, which must outlast the call.
    static const std::string kNone;
    if (!has(key)) return kNone;
    const std::string& id = value(key);
    if (!id.empty() && !isIdentifier(id)) throw Refused{};
    return id;
}

const std::string& Query::checkedText(const std::string& key, size_t maxBytes, LineBreaks lineBreaks) const {
    const std::string& text = value(key);
    // The size is counted in bytes, not characters, and is tested first so that an overlong text
    // is never decoded.
    if (text.size() > maxBytes || !isPlainText(text, lineBreaks)) throw Refused{};
    return text;
}

const std::string& Query::value(const std::string& key) const {
    // A repeated key is refused like a missing one, so there is never a choice between two values.
    if (values_.count(key) != 1) throw Refused{};
    return values_.find(key)->second;
}

}  // namespace server
