/*
 * Starts the server as a child process and blocks until its first line of output, which both shows
 * that it is listening and tells its address.
 */
#pragma once

#include <filesystem>

#include "tests/support/ChildProcess.h"

/// `zarnova-server` on a free port, ready for requests.
class ServerProcess : public ChildProcess {
public:
    explicit ServerProcess(const std::filesystem::path& dataDir, std::vector<std::string> options = {})
        : ChildProcess(commandFor(dataDir, std::move(options))) {
        const std::string greeting = readLine().value_or("");
        if (!greeting.starts_with(kGreeting)) throw std::runtime_error("the server did not start");
        _url = greeting.substr(kGreeting.size());
    }

    const std::string& url() const { return _url; }

private:
    static constexpr std::string_view kGreeting = "Listening on ";

    static std::vector<std::string> commandFor(const std::string& dataDir, std::vector<std::string> options) {
        // Port 0 lets the system choose a free port, so servers can run side by side.
        options.insert(options.begin(), {"--port", "0", "--data-dir", dataDir});
        return commandLine("zarnova-server", std::move(options));
    }

    std::string _url;
};
