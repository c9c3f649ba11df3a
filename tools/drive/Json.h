#pragma once

#include "engine/files/Value.h"

/// JSON of any value, as the command line needs it: scalars and null at the top, whole numbers kept whole.
namespace drive {

/// Throws std::runtime_error when the text is no JSON.
engine::Value parseJson(std::string_view text);
/// One line of UTF-8, whatever bytes the texts hold. A number that JSON cannot hold is null.
std::string printJson(const engine::Value& value);

}  // namespace drive
