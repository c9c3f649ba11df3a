#include "server/http/HttpListener.h"

#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>

#include <cerrno>
#include <map>
#include <system_error>

namespace server {

namespace {

constexpr size_t kMaxConnections = 2000;
constexpr int kIdleMilliseconds = 60'000;
constexpr int kMethodNotAllowed = 405;

/// Runs a job on the accepting thread; the job only hands its socket to a new thread.
class AtOnce : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> job) override { job(); }
    void shutdown() override {}
};

bool waitForRequest(socket_t socket) {
    pollfd waiting{.fd = socket, .events = POLLIN};
    int ready = 0;
    do {
        ready = poll(&waiting, 1, kIdleMilliseconds);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

}  // namespace

/// httplib's server with our own connection loop. Its own polls every idle connection a hundred times a second, and
/// makes a stop wait for their time-outs.
class HttpListener::Server : public httplib::Server {
public:
    explicit Server(HttpListener::Handler handler) {
        new_task_queue = [] { return new AtOnce; };
        set_tcp_nodelay(true);
        // The default also sets SO_REUSEPORT, which would let a second server take half of the requests unnoticed.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        set_pre_routing_handler([handler = std::move(handler)](const auto& request, auto& response) {
            if (request.method == "GET") {
                handler(request, response);
            } else {
                response.status = kMethodNotAllowed;
            }
            return HandlerResponse::Handled;
        });
    }

    int bind(const std::string& address, int port) {
        errno = 0;
        const int bound = port == 0 ? bind_to_any_port(address) : bind_to_port(address, port) ? port : -1;
        if (bound < 0) {
            const std::string reason = errno == EADDRINUSE || errno == EACCES ? std::generic_category().message(errno)
                                                                              : "No such address here";
            throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", address, port, reason));
        }
        // httplib asks for a backlog of five, too few for a crowd that arrives together.
        ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }

    void closeConnections() {
        std::unique_lock lock(mutex_);
        for (const auto& [socket, thread] : connections_) ::shutdown(socket, SHUT_RDWR);
        connectionClosed_.wait(lock, [this] { return connections_.empty(); });
        if (lastFinished_.joinable()) lastFinished_.join();
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        const std::lock_guard lock(mutex_);
        if (connections_.size() < kMaxConnections && startThread(socket)) return true;
        ::close(socket);
        return false;
    }

    bool startThread(socket_t socket) {
        try {
            connections_.emplace(socket, std::thread([this, socket] {
                                     serve(socket);
                                     finish(socket);
                                 }));
            return true;
        } catch (const std::system_error&) {
            return false;
        }
    }

    void serve(socket_t socket) {
        bool closedByPeer = false;
        const auto answer = [&](httplib::Stream& stream) { return process_request(stream, false, closedByPeer, {}); };
        while (!closedByPeer && waitForRequest(socket)) {
            if (!httplib::detail::process_client_socket(socket, read_timeout_sec_, 0, write_timeout_sec_, 0, answer)) {
                return;
            }
        }
    }

    /// A thread cannot join itself, so each one that ends joins the one that ended before it.
    void finish(socket_t socket) {
        const std::lock_guard lock(mutex_);
        if (lastFinished_.joinable()) lastFinished_.join();
        lastFinished_ = std::move(connections_.extract(socket).mapped());
        ::close(socket);
        connectionClosed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable connectionClosed_;
    std::map<socket_t, std::thread> connections_;
    std::thread lastFinished_;
};

HttpListener::HttpListener(const std::string& address, int port, Handler handler)
    : server_(std::make_unique<Server>(std::move(handler))),
      port_(server_->bind(address, port)),
      acceptor_([this] { server_->listen_after_bind(); }) {
    // A stop that came before the accept loop had begun would be lost.
    while (!server_->is_running()) std::this_thread::yield();
}

HttpListener::~HttpListener() {
    server_->stop();
    acceptor_.join();
    server_->closeConnections();
}

}  // namespace server
