#pragma once

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

/// A program that a test talks to line by line. It is killed with the object, or with the test if that dies.
class ChildProcess {
public:
    enum class Errors { PassThrough, WithOutput };

    /// `command` is the program's path and its arguments.
    explicit ChildProcess(std::vector<std::string> command, Errors errors = Errors::PassThrough) {
        std::vector<char*> arguments;
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        std::array<int, 2> toChild{};
        std::array<int, 2> fromChild{};
        if (pipe2(toChild.data(), O_CLOEXEC) != 0 || pipe2(fromChild.data(), O_CLOEXEC) != 0 || (_id = fork()) < 0) {
            throw std::runtime_error("cannot start " + command.front());
        }
        if (_id == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            if (errors == Errors::WithOutput) dup2(fromChild[1], STDERR_FILENO);
            execv(arguments.front(), arguments.data());
            _exit(kNotStarted);
        }
        close(toChild[0]);
        close(fromChild[1]);
        _input = toChild[1];
        _output = fromChild[0];
    }
    ~ChildProcess() {
        if (_id > 0) stop(SIGKILL);
        close(_input);
        close(_output);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void writeLine(const std::string& line) const {
        const std::string bytes = line + '\n';
        if (write(_input, bytes.data(), bytes.size()) != std::ssize(bytes))
            throw std::runtime_error("cannot send " + line);
    }

    void closeInput() { close(std::exchange(_input, -1)); }

    /// Waits for a line; nothing once the output has ended.
    std::optional<std::string> readLine() const {
        std::string line;
        for (char byte = 0; read(_output, &byte, 1) == 1; line += byte) {
            if (byte == '\n') return line;
        }
        return line.empty() ? std::nullopt : std::optional(line);
    }

    /// Waits for the end and returns the exit status, or minus the signal that caused it.
    int wait() {
        int status = 0;
        waitpid(release(), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

    int stop(int signal) {
        if (_id > 0) kill(_id, signal);
        return wait();
    }

protected:
    /// The command that runs one of our own programs.
    static std::vector<std::string> commandLine(const std::string& program, std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), ZARNOVA_BIN_DIR "/" + program);
        return arguments;
    }

private:
    static constexpr int kNotStarted = 127;

    pid_t release() {
        if (_id <= 0) throw std::logic_error("the program has ended already");
        return std::exchange(_id, 0);
    }

    pid_t _id = 0;
    int _input = -1;
    int _output = -1;
};
