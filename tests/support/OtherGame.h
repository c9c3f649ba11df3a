#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/files/Value.h"

/// A second player's game: `zarnova-drive` in a process of its own, told what to do one command at a time.
class OtherGame {
public:
    explicit OtherGame(std::vector<std::string> arguments);
    /// Closes the game as its player would, and waits for it.
    ~OtherGame();
    OtherGame(const OtherGame&) = delete;
    OtherGame& operator=(const OtherGame&) = delete;

    /// Gives the command's answer; throws std::runtime_error when that reports a failure.
    engine::Value run(const std::string& command);

    std::string scene() { return run("look")["scene"].asString(); }
    double credits() { return run("look")["credits"].asDouble(); }
    bool hasButton(std::string_view name);
    bool showsExactly(std::string_view text);

private:
    pid_t _process = 0;
    int _socket = -1;
};
