/*
 * Creates one shared logger on first use, which C++ makes thread-safe for a local static; lines
 * read like `error: text`.
 */
#include "server/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>

namespace server {

spdlog::logger& logger() {
    static spdlog::logger instance = [] {
        spdlog::logger made("server", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%^%l%$: %v");
        return made;
    }();
    return instance;
}

}  // namespace server
