#pragma once

#include "engine/files/Value.h"

namespace engine {

/// The root of an XML property list; null when the text is none.
Value parsePropertyList(std::string_view xml);

/// The root dictionary of a property list file. A missing or malformed file is logged and reads as empty.
ValueMap loadPropertyList(std::string_view name);

}  // namespace engine
