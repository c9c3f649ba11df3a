/*
 * Passes scalars straight to the engine's store and turns structured values into JSON text. Each
 * structured write wraps its value in a one-key map, so that a bare string or list also has an
 * object at the top level. The string, array and dictionary reads all go through objectForKey,
 * which unwraps it, so they belong to entries written with setObject or setValue.
 */
#include "core/QSUserDefaults.h"

#include "core/JSONConverter.h"
#include "engine/app/Log.h"
#include "engine/store/Store.h"

using engine::store;
using engine::Value;

namespace {

constexpr const char* kWrapperKey = "object";
constexpr const char* kNullText = "(null)";

void logRead(std::string_view key) {
    const std::string text = store().getString(key);
    if (!text.empty()) engine::logDebug("QSUserDefaults:arrayForKey(Key={}), Value={}", key, text);
}

}  // namespace

QSUserDefaults& QSUserDefaults::standardUserDefaults() {
    static QSUserDefaults instance;
    return instance;
}

void QSUserDefaults::setBool(bool value, std::string_view key) {
    store().setBool(key, value);
}

bool QSUserDefaults::boolForKey(std::string_view key) const {
    return store().getBool(key);
}

void QSUserDefaults::setInteger(int value, std::string_view key) {
    store().setInt(key, value);
}

int QSUserDefaults::integerForKey(std::string_view key) const {
    return store().getInt(key);
}

void QSUserDefaults::setDouble(double value, std::string_view key) {
    store().setDouble(key, value);
}

double QSUserDefaults::doubleForKey(std::string_view key) const {
    return store().getDouble(key);
}

void QSUserDefaults::setObject(const Value& value, std::string_view key) {
    // Null is stored as the text "(null)", which objectForKey turns back into null; a string of
    // just that text therefore reads as null too.
    store().setString(key,
                      JSONConverter::sharedConverter().strFrom({{kWrapperKey, value.isNull() ? kNullText : value}}));
}

Value QSUserDefaults::objectForKey(std::string_view key) const {
    const std::string text = store().getString(key);
    if (text.empty()) return {};
    // The map is a temporary that dies with this statement, so the value is moved out of it and
    // not kept by reference.
    Value value = std::move(JSONConverter::sharedConverter().dictionaryFrom(text)[kWrapperKey]);
    return value == kNullText ? Value() : value;
}

std::string QSUserDefaults::stringForKey(std::string_view key) const {
    const Value value = objectForKey(key);
    return value.isNull() ? kNullText : value.asString();
}

engine::ValueVector QSUserDefaults::arrayForKey(std::string_view key) const {
    logRead(key);
    return objectForKey(key).asVector();
}

engine::ValueMap QSUserDefaults::dictionaryForKey(std::string_view key) const {
    logRead(key);
    return objectForKey(key).asMap();
}
