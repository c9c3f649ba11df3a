#pragma once

#include <stdexcept>

namespace server {

/// The server's file is not a sound database of its own, so trying again will not help.
struct DamagedData : std::runtime_error {
    using runtime_error::runtime_error;
};

}  // namespace server
