#pragma once

#include "engine/files/Value.h"

/// Turns maps of values into JSON text and back. Every number comes back as a double, with all its digits.
class JSONConverter {
public:
    static const JSONConverter& sharedConverter();

    /// One member a line, indented with tabs.
    std::string strFrom(const engine::ValueMap& map) const;
    /// Empty, and logged, when the text is no JSON object.
    engine::ValueMap dictionaryFrom(std::string_view text) const;
};
