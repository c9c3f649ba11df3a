#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// Writes one line to standard error, from any thread.
void logLine(LogLevel level, std::string_view line);
/// Lines below this level are dropped. Starts at Info.
void setLogLevel(LogLevel level);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Notes an asset that was asked for and is missing or unreadable; each name is logged once.
void reportMissing(std::string_view kind, std::string_view name);
std::vector<std::string> missingAssets();
void forgetMissingAssets();

}  // namespace engine
