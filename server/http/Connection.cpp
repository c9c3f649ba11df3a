#include "server/http/Connection.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace server {

namespace {

using namespace std::chrono_literals;

/// Far more than the request line and headers of any game. httplib answers a longer line with 414, and keeps all of
/// it in memory first.
constexpr size_t kMaxRequestBytes = 128 << 10;
/// The longest answer is a location's archive.
constexpr auto kAnswerTime = 60s;

void describe(const sockaddr_storage& address, socklen_t length, std::string& ip, int& port) {
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host.data(), host.size(), service.data(),
                    service.size(), NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host.data();
        port = std::atoi(service.data());
    }
}

}  // namespace

bool Connection::awaitRequest() {
    if (!open_) return false;
    if (start_ == end_) {
        deadline_ = Steady::now() + limits_.idle;
        if (!waitFor(POLLIN)) return false;
    }
    deadline_ = Steady::now() + limits_.request;
    allowance_ = kMaxRequestBytes;
    return true;
}

void Connection::beginAnswer() {
    deadline_ = Steady::now() + kAnswerTime;
    // Only a GET is answered, and without reading a body.
    allowance_ = 0;
}

bool Connection::is_readable() const {
    return start_ < end_ || waitFor(POLLIN);
}

bool Connection::is_writable() const {
    return waitFor(POLLOUT);
}

ssize_t Connection::read(char* into, size_t size) {
    if (allowance_ == 0) return fail();
    if (start_ == end_) {
        if (!waitFor(POLLIN)) return fail();
        ssize_t received = 0;
        do {
            received = ::recv(socket_, buffer_.data(), buffer_.size(), 0);
        } while (received < 0 && errno == EINTR);
        if (received <= 0) {
            open_ = false;
            return received;
        }
        start_ = 0;
        end_ = static_cast<size_t>(received);
    }
    size = std::min({size, end_ - start_, allowance_});
    std::memcpy(into, buffer_.data() + start_, size);
    start_ += size;
    allowance_ -= size;
    return static_cast<ssize_t>(size);
}

ssize_t Connection::write(const char* from, size_t size) {
    while (true) {
        const ssize_t sent = ::send(socket_, from, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent >= 0) return sent;
        if (errno == EINTR) continue;
        if ((errno != EAGAIN && errno != EWOULDBLOCK) || !waitFor(POLLOUT)) return fail();
    }
}

void Connection::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) describe(address, length, ip, port);
}

void Connection::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) describe(address, length, ip, port);
}

bool Connection::waitFor(short events) const {
    pollfd waiting{.fd = socket_, .events = events};
    while (true) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Steady::now()).count();
        if (left <= 0) return false;
        const int ready = poll(&waiting, 1, static_cast<int>(std::min<decltype(left)>(left, INT_MAX)));
        if (ready >= 0 || errno != EINTR) return ready > 0;
    }
}

ssize_t Connection::fail() {
    open_ = false;
    return -1;
}

}  // namespace server
