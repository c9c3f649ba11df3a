/*
 * Translates between engine values and cJSON trees, and between those trees and text. In each
 * direction one function picks by type and two loops handle the containers; they call each other,
 * so nested values are followed all the way down. The public methods hold the root in a guard that
 * frees the whole tree on return.
 */
#include "core/JSONConverter.h"

#include <cJSON.h>

#include <cmath>
#include <memory>

#include "engine/app/Log.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

using Tree = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

cJSON* getObjJson(const Value& value);
Value getJsonObj(const cJSON& item);

cJSON* convertDictionaryToJson(const ValueMap& map) {
    cJSON* object = cJSON_CreateObject();
    // The parent takes ownership of the child it is given, so only the root has to be deleted.
    for (const auto& [key, member] : map) cJSON_AddItemToObject(object, key.c_str(), getObjJson(member));
    return object;
}

cJSON* convertArrayToJson(const ValueVector& list) {
    cJSON* array = cJSON_CreateArray();
    for (const Value& element : list) cJSON_AddItemToArray(array, getObjJson(element));
    return array;
}

cJSON* getObjJson(const Value& value) {
    if (value.isMap()) return convertDictionaryToJson(value.asMap());
    if (value.isVector()) return convertArrayToJson(value.asVector());
    if (value.isString()) return cJSON_CreateString(value.asString().c_str());
    if (value.kind() == Value::Kind::Bool) return cJSON_CreateBool(value.asBool());
    // The library's own printing may drop a number's last digit.
    if (value.isNumber() && std::isfinite(value.asDouble()))
        return cJSON_CreateRaw(fmt::format("{}", value.asDouble()).c_str());
    // Empty values end here, and so do NaN and infinity, which JSON cannot express.
    return cJSON_CreateNull();
}

ValueMap convertJsonToDictionary(const cJSON& object) {
    ValueMap map;
    // A repeated key keeps its last value; an object without members gives an empty map.
    for (const cJSON* member = object.child; member; member = member->next) map[member->string] = getJsonObj(*member);
    return map;
}

ValueVector convertJsonToArray(const cJSON& array) {
    ValueVector list;
    for (const cJSON* element = array.child; element; element = element->next) list.push_back(getJsonObj(*element));
    return list;
}

Value getJsonObj(const cJSON& item) {
    if (cJSON_IsObject(&item)) return convertJsonToDictionary(item);
    if (cJSON_IsArray(&item)) return convertJsonToArray(item);
    if (cJSON_IsString(&item)) return item.valuestring;
    if (cJSON_IsBool(&item)) return cJSON_IsTrue(&item) != 0;
    // A JSON null becomes an empty Value, so its key still appears in the map.
    return cJSON_IsNumber(&item) ? Value(item.valuedouble) : Value();
}

}  // namespace

const JSONConverter& JSONConverter::sharedConverter() {
    static const JSONConverter instance;
    return instance;
}

std::string JSONConverter::strFrom(const ValueMap& map) const {
    const Tree tree(convertDictionaryToJson(map), cJSON_Delete);
    const std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_Print(tree.get()), cJSON_free);
    // The returned string copies the text before the guards free the buffer and the tree.
    return text.get();
}

ValueMap JSONConverter::dictionaryFrom(std::string_view text) const {
    // cJSON needs a terminated string, which a string_view does not promise. A failed parse gives
    // null, which cJSON_IsObject rejects just as it rejects a list such as [1].
    const Tree tree(cJSON_Parse(std::string(text).c_str()), cJSON_Delete);
    if (cJSON_IsObject(tree.get())) return convertJsonToDictionary(*tree);
    engine::logWarning("JSONConverter:wrong json format");
    return {};
}
