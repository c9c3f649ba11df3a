#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// A loosely typed value, as property lists, JSON and the store hold them. Reading never fails: a value of another
/// kind converts where that makes sense (text that reads as a number, true as 1) and is 0 or empty otherwise.
class Value {
public:
    enum class Kind { Null, Bool, Integer, Double, String, Vector, Map };

    Value();
    Value(bool value);
    Value(int value);
    Value(std::int64_t value);
    Value(double value);
    Value(const char* value);
    Value(std::string value);
    Value(ValueVector value);
    Value(ValueMap value);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Kind kind() const { return static_cast<Kind>(_data.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isNumber() const { return kind() == Kind::Integer || kind() == Kind::Double; }
    bool isString() const { return kind() == Kind::String; }
    bool isVector() const { return kind() == Kind::Vector; }
    bool isMap() const { return kind() == Kind::Map; }

    bool asBool() const;
    /// Cut toward zero and saturated.
    int asInt() const;
    std::int64_t asInt64() const;
    double asDouble() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    std::string asString() const;
    const ValueVector& asVector() const;
    const ValueMap& asMap() const;

    /// A member of a map; null when this is no map or lacks the key.
    const Value& operator[](std::string_view key) const;
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, ValueVector, ValueMap> _data;
};

/// The member under `key`, or the null value.
const Value& valueAt(const ValueMap& map, std::string_view key);

}  // namespace engine
