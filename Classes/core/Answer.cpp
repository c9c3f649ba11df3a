/*
 * Parses the body once, in the constructor, and copies its integers and strings into a map. All
 * typed lookups read that map, and the numbered ones first build their key and then go through the
 * plain ones.
 */
#include "core/Answer.h"

#include <rapidjson/document.h>

#include <utility>

namespace {

std::string numbered(std::string_view key, int number) {
    return std::string(key) + std::to_string(number);
}

std::string textOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

}  // namespace

Answer::Answer(std::string body) : delivered(true), bytes(std::make_shared<const std::string>(std::move(body))) {
    // The iterative parser keeps a deeply nested body from exhausting the stack.
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(bytes->data(), bytes->size());
    readable = !document.HasParseError() && document.IsObject();
    if (!readable) return;

    for (const auto& [name, value] : std::as_const(document).GetObject()) {
        // The entry is made before the type is known, so `has` is true even for a null, a list or
        // a fraction, while the typed lookups return nothing.
        Member& entry = members[textOf(name)];
        if (value.IsInt()) entry = value.GetInt();
        if (value.IsString()) entry = textOf(value);
    }
}

template <class Type>
std::optional<Type> Answer::member(std::string_view key) const {
    const auto found = members.find(key);
    // `get_if` yields null when the entry holds another type, which then reads like a missing key.
    const Type* value = found == members.end() ? nullptr : std::get_if<Type>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<int> Answer::integer(std::string_view key) const {
    return member<int>(key);
}

std::optional<int> Answer::integer(std::string_view key, int number) const {
    return integer(numbered(key, number));
}

std::optional<std::string> Answer::text(std::string_view key) const {
    return member<std::string>(key);
}

std::optional<std::string> Answer::text(std::string_view key, int number) const {
    return text(numbered(key, number));
}
