#pragma once

#include <string>
#include <vector>

#include "engine/files/Value.h"
#include "tests/support/ChildProcess.h"

/// A second player's game: `zarnova-drive` in a process of its own, told what to do one command at a time.
class OtherGame : public ChildProcess {
public:
    explicit OtherGame(std::vector<std::string> arguments);

    /// Gives the command's answer; throws std::runtime_error when that reports a failure.
    engine::Value run(const std::string& command);

    std::string scene() { return run("look")["scene"].asString(); }
    double credits() { return run("look")["credits"].asDouble(); }
    bool hasButton(std::string_view name);
    bool showsExactly(std::string_view text);
};
