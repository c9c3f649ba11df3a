/*
 * Builds the members of a flat JSON object as text, each `add` appending one; `json` in the header
 * puts the braces round them.
 */
#include "server/api/Answer.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace server {

std::string jsonString(std::string_view text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    // An empty view may hold a null pointer, which RapidJSON does not accept.
    writer.String(text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()));
    return {buffer.GetString(), buffer.GetSize()};
}

Answer& Answer::add(std::string_view key, int value) {
    beginMember(key);
    members_ += std::to_string(value);
    return *this;
}

Answer& Answer::add(std::string_view key, std::string_view value) {
    beginMember(key);
    members_ += jsonString(value);
    return *this;
}

void Answer::beginMember(std::string_view key) {
    // A flag and a name give `"flag":1,"name1":"Al"`. Keys are not escaped, so they must need no
    // escaping.
    members_.append(members_.empty() ? "\"" : ",\"").append(key).append("\":");
}

}  // namespace server
