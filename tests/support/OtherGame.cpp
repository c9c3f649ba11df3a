#include "tests/support/OtherGame.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "tools/drive/Json.h"

OtherGame::OtherGame(std::vector<std::string> arguments) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket pair");
    _socket = ends[0];

    arguments.insert(arguments.begin(), ZARNOVA_DRIVE);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = posix_spawn(&_process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (error != 0) {
        close(_socket);
        throw std::runtime_error("cannot start " + arguments[0]);
    }
}

OtherGame::~OtherGame() {
    close(_socket);
    waitpid(_process, nullptr, 0);
}

engine::Value OtherGame::run(const std::string& command) {
    const std::string line = command + '\n';
    send(_socket, line.data(), line.size(), MSG_NOSIGNAL);
    std::string reply;
    while (!reply.ends_with('\n')) {
        char bytes[4096];
        const ssize_t count = read(_socket, bytes, sizeof bytes);
        if (count <= 0) throw std::runtime_error("the other game has ended, at: " + command);
        reply.append(bytes, static_cast<std::size_t>(count));
    }
    const engine::Value answer = drive::parseJson(reply);
    if (!answer["ok"].asBool()) throw std::runtime_error("the other game failed at " + command + ": " + reply);
    return answer;
}

bool OtherGame::hasButton(std::string_view name) {
    const engine::Value look = run("look");
    return std::ranges::any_of(look["buttons"].asVector(),
                               [name](const auto& each) { return each["name"].asString() == name; });
}

bool OtherGame::showsExactly(std::string_view text) {
    const engine::Value look = run("look");
    return std::ranges::any_of(look["texts"].asVector(), [text](const auto& each) { return each.asString() == text; });
}
