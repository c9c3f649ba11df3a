/*
 * Translates between JSON text and the engine's Value by way of rapidjson. parseJson builds a
 * document, which convert copies recursively into Values; printJson sends a Value through write,
 * which calls itself for what lists and maps hold. Texts and map keys both pass through writeText,
 * so neither can put broken UTF-8 into the output.
 */
#include "tools/drive/Json.h"

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <stdexcept>

#include "engine/text/Utf8.h"

namespace drive {
namespace {

using engine::Value;
using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

constexpr int kDeepest = 64;

Value convert(const rapidjson::Value& json, int depth) {
    // The top value has depth 0, so 65 lists inside one another still pass and a 66th is refused.
    // The parser works without recursion, so it is this function that needs the limit for its
    // stack.
    if (depth > kDeepest) throw std::runtime_error("the JSON is nested too deeply");
    if (json.IsBool()) return json.GetBool();
    // The order matters: 3 stays an integer, while 3.5 and whole numbers beyond 64 signed bits
    // fall through to double.
    if (json.IsInt64()) return json.GetInt64();
    if (json.IsNumber()) return json.GetDouble();
    if (json.IsString()) return std::string(json.GetString(), json.GetStringLength());
    if (json.IsArray()) {
        engine::ValueVector items;
        for (const auto& item : json.GetArray()) items.push_back(convert(item, depth + 1));
        return items;
    }
    if (!json.IsObject()) return {};
    engine::ValueMap members;
    // When a name occurs twice, the later value wins.
    for (const auto& member : json.GetObject()) members[member.name.GetString()] = convert(member.value, depth + 1);
    return members;
}

/// Bytes that are no UTF-8 go out as the replacement character, one for each byte that begins no character, as a label
/// shows them: a JSON reader refuses the whole line otherwise. The writer escapes the control characters.
void writeText(Writer& writer, const std::string& text) {
    const std::string valid = engine::encodeUtf8(engine::decodeUtf8(text));
    writer.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
}

void write(Writer& writer, const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Null: writer.Null(); break;
        case Value::Kind::Bool: writer.Bool(value.asBool()); break;
        case Value::Kind::Integer: writer.Int64(value.asInt64()); break;
        case Value::Kind::Double: {
            const std::string digits = std::isfinite(value.asDouble()) ? fmt::format("{}", value.asDouble()) : "null";
            writer.RawValue(digits.data(), digits.size(), rapidjson::kNumberType);
            break;
        }
        case Value::Kind::String: writeText(writer, value.asString()); break;
        case Value::Kind::Vector:
            writer.StartArray();
            for (const Value& item : value.asVector()) write(writer, item);
            writer.EndArray();
            break;
        case Value::Kind::Map:
            writer.StartObject();
            for (const auto& [key, member] : value.asMap()) {
                // Key and member must alternate, because the writer places colons and commas by
                // counting what it was given.
                writeText(writer, key);
                write(writer, member);
            }
            writer.EndObject();
            break;
    }
}

}  // namespace

Value parseJson(std::string_view text) {
    rapidjson::Document document;
    // Parse wants text that ends in a zero byte, which a string_view does not promise, hence the
    // copy. Empty text is an error, and so is anything but blanks after the first value.
    document.Parse<rapidjson::kParseFullPrecisionFlag | rapidjson::kParseIterativeFlag>(std::string(text).c_str());
    if (document.HasParseError()) throw std::runtime_error("that is not JSON");
    return convert(document, 0);
}

std::string printJson(const Value& value) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    write(writer, value);
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace drive
