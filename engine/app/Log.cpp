/*
 * Sends log lines to one shared logger on standard error and remembers which assets were reported
 * missing. The names sit in a set behind a mutex, and a name is logged only when it is new to the
 * set. Forgetting them lets the same names be logged again.
 */
#include "engine/app/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <set>

namespace engine {
namespace {

std::mutex missingMutex;
std::set<std::string, std::less<>> missingNames;

spdlog::logger& logger() {
    static spdlog::logger instance = [] {
        spdlog::logger made("game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%^%l%$: %v");
        return made;
    }();
    return instance;
}

spdlog::level::level_enum translate(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        // Shares the return below the switch, which also covers values outside the enum.
        case LogLevel::Error: break;
    }
    return spdlog::level::err;
}

}  // namespace

void logLine(LogLevel level, std::string_view line) {
    logger().log(translate(level), spdlog::string_view_t(line.data(), line.size()));
}

void setLogLevel(LogLevel level) {
    logger().set_level(translate(level));
}

void reportMissing(std::string_view kind, std::string_view name) {
    const std::lock_guard lock(missingMutex);
    // The kind is not part of the key: a name already noted under one kind is not logged under
    // another. The lock is held while logging.
    if (missingNames.emplace(name).second) logWarning("missing or unreadable {} \"{}\"", kind, name);
}

std::vector<std::string> missingAssets() {
    const std::lock_guard lock(missingMutex);
    // Copied under the lock, in the set's sorted order.
    return {missingNames.begin(), missingNames.end()};
}

void forgetMissingAssets() {
    const std::lock_guard lock(missingMutex);
    missingNames.clear();
}

}  // namespace engine
