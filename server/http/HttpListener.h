#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace server {

/// Serves HTTP GET on one address from construction to destruction. Every player keeps a connection open and uses it
/// about once a second, so each connection has a thread that sleeps until it is needed; a fixed pool would leave
/// the later players waiting behind idle ones.
class HttpListener {
public:
    /// Called from many threads at once.
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    /// Port 0 takes a free one. Throws std::runtime_error when it cannot listen.
    HttpListener(const std::string& address, int port, Handler handler);
    ~HttpListener();

    int port() const { return port_; }

private:
    class Server;

    std::unique_ptr<Server> server_;
    int port_;
    std::thread acceptor_;
};

}  // namespace server
