#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace server {

/// What one client may take of a listener. The defaults are the server's.
struct HttpLimits {
    /// Connections at once. Fewer where the process may not open that many files.
    std::size_t connections = 2000;
    /// Connections at once from one IPv4 address, or from one IPv6 network of 64 bits, which is what a household is
    /// given. A game keeps one open.
    std::size_t connectionsPerAddress = 64;
    /// A connection that sends no request for this long is closed.
    std::chrono::milliseconds idle{60'000};
    /// A request must have arrived in full this long after its first byte, however steadily it trickles in.
    std::chrono::milliseconds request{10'000};
};

/// Serves HTTP GET on one address from construction to destruction. Every player keeps a connection open and uses it
/// about once a second, so each connection has a thread that sleeps until it is needed; a fixed pool would leave
/// the later players waiting behind idle ones. A connection that finds no place is answered 503 at once.
class HttpListener {
public:
    /// Called from many threads at once.
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    /// Port 0 takes a free one. Throws std::runtime_error when it cannot listen. Raises the process's limit of open
    /// files as far as the system allows.
    HttpListener(const std::string& address, int port, Handler handler, const HttpLimits& limits = {});
    ~HttpListener();

    int port() const { return port_; }

private:
    class Server;

    void accept(const std::string& address);

    std::unique_ptr<Server> server_;
    int port_;
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> accepted_ = false;
    std::thread acceptor_;
};

}  // namespace server
