#pragma once

#include "tools/drive/Driver.h"

namespace drive {

/// Carries out one line of the language in docs/driving.md. The answer always has "ok", and "error" when that is false.
engine::ValueMap execute(Driver& driver, std::string_view line);

}  // namespace drive
