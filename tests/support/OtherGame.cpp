/*
 * Talks to the other process in lines: each command is answered by one line of JSON, which run()
 * waits for and checks before anyone reads it.
 */
#include "tests/support/OtherGame.h"

#include <algorithm>
#include <stdexcept>

#include "tools/drive/Json.h"

OtherGame::OtherGame(std::vector<std::string> arguments)
    : ChildProcess(commandLine("zarnova-drive", std::move(arguments))) {}

engine::Value OtherGame::run(const std::string& command) {
    writeLine(command);
    const std::optional<std::string> reply = readLine();
    // No line means that the process has closed its output; the command shows where.
    if (!reply) throw std::runtime_error("the other game has ended, at: " + command);
    const engine::Value answer = drive::parseJson(*reply);
    if (!answer["ok"].asBool()) throw std::runtime_error("the other game failed at " + command + ": " + *reply);
    return answer;
}

bool OtherGame::hasButton(std::string_view name) {
    // A fresh look each time, so the answer is about the present screen.
    const engine::Value look = run("look");
    return std::ranges::any_of(look["buttons"].asVector(),
                               [name](const auto& each) { return each["name"].asString() == name; });
}

bool OtherGame::showsExactly(std::string_view text) {
    const engine::Value look = run("look");
    return std::ranges::any_of(look["texts"].asVector(), [text](const auto& each) { return each.asString() == text; });
}
