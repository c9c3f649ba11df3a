#pragma once

#include <httplib.h>

#include <array>
#include <chrono>

#include "server/http/HttpListener.h"

namespace server {

/// One client's connection as httplib reads and writes it. What arrives beyond one request is kept for the next, so
/// that requests sent together are each answered in turn. Each request has a deadline and a size as a whole, not only
/// between its bytes, so that one sent a byte at a time cannot hold the connection for ever.
class Connection final : public httplib::Stream {
public:
    Connection(int socket, const HttpLimits& limits) : socket_(socket), limits_(limits) {}

    /// Waits for the first byte of the next request, up to the idle limit. False when none will come.
    bool awaitRequest();
    /// The request has been read, and its answer has a deadline of its own.
    void beginAnswer();
    /// Ends the connection after the answer under way.
    void closeAfterAnswer() { open_ = false; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* into, size_t size) override;
    ssize_t write(const char* from, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override { return socket_; }

private:
    using Steady = std::chrono::steady_clock;

    bool waitFor(short events) const;
    ssize_t fail();

    int socket_;
    const HttpLimits& limits_;
    Steady::time_point deadline_;
    /// How many more bytes the request may take.
    size_t allowance_ = 0;
    std::array<char, 4096> buffer_{};
    size_t start_ = 0;
    size_t end_ = 0;
    bool open_ = true;
};

}  // namespace server
