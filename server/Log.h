#pragma once

#include <spdlog/logger.h>

namespace server {

/// The server's own lines, on standard error: a program that embeds it may keep standard output for its answers.
spdlog::logger& logger();

}  // namespace server
