#include "server/http/HttpListener.h"

#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/resource.h>

#include <cerrno>
#include <map>
#include <system_error>

#include "server/Log.h"
#include "server/http/Connection.h"
#include "server/http/Refusals.h"

namespace server {

namespace {

constexpr int kMethodNotAllowed = 405;
/// For the refusals on their way out, the database, and whatever else shares the process.
constexpr rlim_t kFilesKeptBack = 512;
/// Between tries to bind the port again after the accept loop failed, as long as the port is taken.
constexpr std::chrono::milliseconds kRebindPause{100};

/// Runs a job on the accepting thread; the job only hands its socket to a new thread.
class AtOnce : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> job) override { job(); }
    void shutdown() override {}
};

/// Raises the soft limit of open files to the hard one, and returns the limit. The common soft limit of 1,024 would
/// have connections fail to be accepted long before the server is full.
rlim_t raiseFileLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return 0;
    if (files.rlim_cur < files.rlim_max) {
        const rlim_t before = files.rlim_cur;
        files.rlim_cur = files.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &files) != 0) files.rlim_cur = before;
    }
    return files.rlim_cur;
}

size_t placesFor(size_t wanted) {
    static const rlim_t files = raiseFileLimit();
    return files > kFilesKeptBack ? std::min<size_t>(wanted, files - kFilesKeptBack) : 0;
}

/// The client's IPv4 address, or its IPv6 network of 64 bits, as bytes.
std::string clientOf(int socket) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return {};
    if (address.ss_family == AF_INET) {
        const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address).sin_addr;
        return {reinterpret_cast<const char*>(&ipv4), sizeof ipv4};
    }
    if (address.ss_family != AF_INET6) return {};
    const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
    const auto* bytes = reinterpret_cast<const char*>(&ipv6);
    constexpr size_t kNetworkBytes = 8;
    constexpr size_t kIpv4Bytes = 4;
    if (IN6_IS_ADDR_V4MAPPED(&ipv6)) return {bytes + sizeof ipv6 - kIpv4Bytes, kIpv4Bytes};
    return {bytes, kNetworkBytes};
}

/// httplib leaves a GET's body unread, and it would be taken for the next request.
bool carriesBody(const httplib::Request& request) {
    const std::string length = request.get_header_value("Content-Length");
    return request.has_header("Transfer-Encoding") || (!length.empty() && length != "0");
}

}  // namespace

/// httplib's server with our own connection loop. Its own polls every idle connection a hundred times a second and
/// makes a stop wait for their time-outs, and a stream of its own for each request would lose what came after it.
class HttpListener::Server : public httplib::Server {
public:
    Server(HttpListener::Handler handler, const HttpLimits& limits)
        : limits_(limits), places_(placesFor(limits.connections)) {
        new_task_queue = [] { return new AtOnce; };
        set_tcp_nodelay(true);
        keep_alive_timeout_sec_ = std::chrono::ceil<std::chrono::seconds>(limits.idle).count();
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
        for (const auto& [socket, place] : connections_) ::shutdown(socket, SHUT_RDWR);
        connectionClosed_.wait(lock, [this] { return connections_.empty(); });
        if (lastFinished_.joinable()) lastFinished_.join();
    }

private:
    struct Place {
        std::thread thread;
        std::string client;
    };

    bool process_and_close_socket(socket_t socket) override {
        if (admit(socket)) return true;
        refusals_.refuse(socket);
        return false;
    }

    bool admit(socket_t socket) {
        const std::string client = clientOf(socket);
        const std::lock_guard lock(mutex_);
        const auto known = perClient_.find(client);
        const size_t fromThere = known == perClient_.end() ? 0 : known->second;
        if (connections_.size() >= places_ || fromThere >= limits_.connectionsPerAddress) return false;
        try {
            connections_.emplace(socket, Place{std::thread([this, socket] {
                                                   serve(socket);
                                                   finish(socket);
                                               }),
                                               client});
        } catch (const std::system_error&) {
            return false;
        }
        ++perClient_[client];
        return true;
    }

    void serve(socket_t socket) {
        Connection connection(socket, limits_);
        bool closedByPeer = false;
        const auto setUp = [&connection](httplib::Request& request) {
            connection.beginAnswer();
            if (carriesBody(request)) {
                request.headers.erase("Connection");
                request.headers.emplace("Connection", "close");
                connection.closeAfterAnswer();
            }
        };
        while (!closedByPeer && connection.awaitRequest()) {
            if (!process_request(connection, false, closedByPeer, setUp)) return;
        }
    }

    /// A thread cannot join itself, so each one that ends joins the one that ended before it.
    void finish(socket_t socket) {
        const std::lock_guard lock(mutex_);
        if (lastFinished_.joinable()) lastFinished_.join();
        Place place = std::move(connections_.extract(socket).mapped());
        lastFinished_ = std::move(place.thread);
        if (--perClient_[place.client] == 0) perClient_.erase(place.client);
        ::close(socket);
        connectionClosed_.notify_all();
    }

    const HttpLimits limits_;
    const size_t places_;
    Refusals refusals_;
    std::mutex mutex_;
    std::condition_variable connectionClosed_;
    std::map<socket_t, Place> connections_;
    std::map<std::string, size_t> perClient_;
    std::thread lastFinished_;
};

HttpListener::HttpListener(const std::string& address, int port, Handler handler, const HttpLimits& limits)
    : server_(std::make_unique<Server>(std::move(handler), limits)),
      port_(server_->bind(address, port)),
      acceptor_([this, address] { accept(address); }) {
    // A stop that came before the accept loop had begun would be lost.
    while (!server_->is_running()) std::this_thread::yield();
}

HttpListener::~HttpListener() {
    stopping_ = true;
    // A stop between two runs of the accept loop finds none to stop, so it is repeated until the loop has ended.
    while (!accepted_) {
        server_->stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    acceptor_.join();
    server_->closeConnections();
}

void HttpListener::accept(const std::string& address) {
    // httplib's loop ends at any failure to accept but too many open files, even at one that a client's packets can
    // cause, such as a connection reset before it was taken; the port is then bound again.
    while (!server_->listen_after_bind() && !stopping_) {
        const int failure = errno;
        logger().warn("the accept loop on {}:{} failed ({}), listening again", address, port_,
                      std::generic_category().message(failure));
        for (bool bound = false; !bound && !stopping_;) {
            try {
                server_->bind(address, port_);
                bound = true;
            } catch (const std::runtime_error& error) {
                logger().error("{}", error.what());
                std::this_thread::sleep_for(kRebindPause);
            }
        }
    }
    accepted_ = true;
}

}  // namespace server
