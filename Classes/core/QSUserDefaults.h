#pragma once

#include "engine/files/Value.h"

/// The engine's store with room for structured values, which it keeps as the JSON text {"object": value}. Scalars
/// pass through. A missing or unreadable key reads as null, 0 or empty.
class QSUserDefaults {
public:
    static QSUserDefaults& standardUserDefaults();

    void setBool(bool value, std::string_view key);
    bool boolForKey(std::string_view key) const;
    void setInteger(int value, std::string_view key);
    int integerForKey(std::string_view key) const;
    void setDouble(double value, std::string_view key);
    double doubleForKey(std::string_view key) const;

    void setObject(const engine::Value& value, std::string_view key);
    void setValue(const engine::Value& value, std::string_view key) { setObject(value, key); }
    engine::Value objectForKey(std::string_view key) const;
    engine::Value valueForKey(std::string_view key) const { return objectForKey(key); }
    /// "(null)" when missing.
    std::string stringForKey(std::string_view key) const;
    engine::ValueVector arrayForKey(std::string_view key) const;
    engine::ValueMap dictionaryForKey(std::string_view key) const;

    /// Has nothing to do: the engine writes all of a frame's changes at its end, together, and an earlier write
    /// could part a reward from the mark that it has been taken.
    void synchronize() {}
};
