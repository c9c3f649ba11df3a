/*
 * Holds one of seven kinds in a variant and converts on reading. The kind is the variant's index,
 * so the enum and the variant's types must keep the same order. Numeric reads mostly go through
 * asDouble, which knows how each kind counts as a number.
 */
#include "engine/files/Value.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/math/Saturate.h"

namespace engine {
namespace {

const Value kNull;

// Skips blanks and plus signs, which from_chars does not accept, and reads as far as the text is a
// number: " +3.5kg" gives 3.5, "kg" gives 0.
double numberIn(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

Value::Value() = default;
Value::Value(bool value) : _data(value) {}
Value::Value(int value) : _data(std::int64_t{value}) {}
Value::Value(std::int64_t value) : _data(value) {}
Value::Value(double value) : _data(value) {}
// Without this overload a string literal would become a bool, since that conversion ranks before
// the one to std::string.
Value::Value(const char* value) : _data(std::string(value)) {}
Value::Value(std::string value) : _data(std::move(value)) {}
Value::Value(ValueVector value) : _data(std::move(value)) {}
Value::Value(ValueMap value) : _data(std::move(value)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::asBool() const {
    // Of words only "true" counts; other text is true when it reads as a number other than 0, so
    // "yes" is false and "2" is true.
    return isString() && asString() == "true" ? true : asDouble() != 0;
}

int Value::asInt() const {
    return saturate(asDouble());
}

std::int64_t Value::asInt64() const {
    // An integer skips the way through double, which is exact only up to 2^53: 9007199254740993
    // would come back as 9007199254740992.
    return kind() == Kind::Integer ? std::get<std::int64_t>(_data) : saturate<std::int64_t>(asDouble());
}

double Value::asDouble() const {
    switch (kind()) {
        case Kind::Bool: return std::get<bool>(_data) ? 1 : 0;
        case Kind::Integer: return static_cast<double>(std::get<std::int64_t>(_data));
        case Kind::Double: return std::get<double>(_data);
        case Kind::String: return numberIn(std::get<std::string>(_data));
        default: return 0;
    }
}

std::string Value::asString() const {
    switch (kind()) {
        case Kind::Bool: return std::get<bool>(_data) ? "true" : "false";
        case Kind::Integer: return std::to_string(std::get<std::int64_t>(_data));
        case Kind::Double: return fmt::format("{}", std::get<double>(_data));
        case Kind::String: return std::get<std::string>(_data);
        default: return {};
    }
}

// The reference points into this value, or to a shared empty list for other kinds, so it must not
// outlive the value.
const ValueVector& Value::asVector() const {
    static const ValueVector empty;
    return isVector() ? std::get<ValueVector>(_data) : empty;
}

const ValueMap& Value::asMap() const {
    static const ValueMap empty;
    return isMap() ? std::get<ValueMap>(_data) : empty;
}

// Since a miss gives the null value, lookups can be chained without checks between them.
const Value& Value::operator[](std::string_view key) const {
    return valueAt(asMap(), key);
}

// Nothing is converted here: the integer 1 and the double 1.0 differ in kind and are unequal.
bool Value::operator==(const Value& other) const {
    return _data == other._data;
}

const Value& valueAt(const ValueMap& map, std::string_view key) {
    const auto found = map.find(key);
    return found == map.end() ? kNull : found->second;
}

}  // namespace engine
