/*
 * Parses the XML into a document and copies it, element by element, into nested Values. The read
 * function hands dictionaries and arrays to their own readers, which call it again for their
 * members one level deeper. What it cannot read becomes null in its place, without failing the
 * rest.
 */
#include "engine/files/PropertyList.h"

#include <pugixml.hpp>

#include "engine/app/Log.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

// Lists also come over the network, and each level of nesting costs stack.
constexpr int kMaxDepth = 64;

Value read(pugi::xml_node element, int depth);

// The value is the element right after its key. A key with nothing after it maps to null, and a
// repeated key keeps its last value.
ValueMap readDictionary(pugi::xml_node element, int depth) {
    ValueMap map;
    for (const pugi::xml_node key : element.children("key")) map[key.child_value()] = read(key.next_sibling(), depth);
    return map;
}

ValueVector readArray(pugi::xml_node element, int depth) {
    ValueVector items;
    for (const pugi::xml_node item : element.children()) items.push_back(read(item, depth));
    return items;
}

Value read(pugi::xml_node element, int depth) {
    // The root is at depth 0, so an element 65 levels below it reads as null.
    if (depth > kMaxDepth) return {};
    const std::string_view kind = element.name();
    if (kind == "dict") return readDictionary(element, depth + 1);
    if (kind == "array") return readArray(element, depth + 1);
    if (kind == "true" || kind == "false") return kind == "true";
    Value text(element.child_value());
    if (kind == "integer") return text.asInt64();
    if (kind == "real") return text.asDouble();
    return kind == "string" ? text : Value();
}

}  // namespace

Value parsePropertyList(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return {};
    // Without a plist element this reads an empty node, whose name matches no kind, and so gives
    // null.
    return read(document.child("plist").first_child(), 0);
}

ValueMap loadPropertyList(std::string_view name) {
    const Value root = parsePropertyList(files().read(name).value_or(""));
    if (!root.isMap()) reportMissing("property list", name);
    return root.asMap();
}

}  // namespace engine
