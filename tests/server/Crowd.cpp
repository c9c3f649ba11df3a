#include "tests/server/Crowd.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr std::string_view kEndlessRequest = "GET /quellin/getChat?roomId=1 HTTP/1.1\r\nHost: siege\r\nX-Slow: ";
constexpr auto kReopenAfter = 1s;
constexpr auto kTick = 20ms;

sockaddr_in loopback(const std::string& address, int port) {
    sockaddr_in made{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    if (inet_pton(AF_INET, address.c_str(), &made.sin_addr) != 1) throw std::invalid_argument("no address " + address);
    return made;
}

void bindTo(int socket, const std::string& from) {
    const sockaddr_in source = loopback(from, 0);
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot bind to " + from);
    }
}

/// With `wait` false, the connection may still be on its way.
int openSocket(const std::string& from, int port, bool wait) {
    const int made = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (wait ? 0 : SOCK_NONBLOCK), 0);
    if (made < 0) throw std::system_error(errno, std::generic_category(), "cannot make a socket");
    bindTo(made, from);
    const sockaddr_in server = loopback("127.0.0.1", port);
    if (::connect(made, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0 && errno != EINPROGRESS) {
        const int reason = errno;
        ::close(made);
        throw std::system_error(reason, std::generic_category(), "cannot connect");
    }
    return made;
}

/// Waits for bytes; false when `until` comes first.
bool awaitBytes(int socket, Steady::time_point until) {
    pollfd waiting{.fd = socket, .events = POLLIN};
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Steady::now()).count();
    return left > 0 && poll(&waiting, 1, static_cast<int>(left)) > 0;
}

}  // namespace

int connectFrom(const std::string& from, int port) {
    return openSocket(from, port, true);
}

void sendFrom(httplib::Client& client, const std::string& from) {
    client.set_socket_options([from](socket_t socket) { bindTo(socket, from); });
}

void sendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) throw std::system_error(errno, std::generic_category(), "cannot send");
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
}

namespace {

/// Reads until `done` says that what has come is enough, the peer closes or `patience` runs out. Returns what came and
/// whether it was enough.
std::pair<std::string, bool> readUntil(int socket, std::chrono::milliseconds patience,
                                       const std::function<bool(const std::string&)>& done) {
    const auto until = Steady::now() + patience;
    std::string got;
    std::array<char, 4096> buffer{};
    while (awaitBytes(socket, until)) {
        const ssize_t received = ::recv(socket, buffer.data(), buffer.size(), 0);
        if (received <= 0) break;
        got.append(buffer.data(), static_cast<size_t>(received));
        if (done(got)) return {got, true};
    }
    return {got, false};
}

}  // namespace

std::string readAll(int socket, std::chrono::milliseconds patience) {
    return readUntil(socket, patience, [](const std::string&) { return false; }).first;
}

std::string readAnswer(int socket, std::chrono::milliseconds patience) {
    auto [got, whole] = readUntil(socket, patience, [](const std::string& got) {
        const size_t head = got.find("\r\n\r\n");
        const size_t length = got.find("Content-Length: ");
        return head != std::string::npos && length < head &&
               got.size() >= head + 4 + std::stoul(got.substr(length + 16));
    });
    return whole ? got : std::string();
}

Siege::Siege(int port, std::string from, int connections, std::chrono::milliseconds byteEvery)
    : port_(port), from_(std::move(from)), byteEvery_(byteEvery), places_(static_cast<size_t>(connections)) {
    for (size_t i = 0; i < places_.size(); ++i) {
        places_[i].slow = i % 2 == 1;
        open(places_[i]);
    }
    thread_ = std::thread([this] { hold(); });
}

Siege::~Siege() {
    ending_ = true;
    thread_.join();
    for (const Place& place : places_) {
        if (place.socket >= 0) ::close(place.socket);
    }
}

void Siege::open(Place& place) {
    place.sent = 0;
    place.due = Steady::now() + byteEvery_;
    try {
        place.socket = openSocket(from_, port_, false);
    } catch (const std::system_error&) {
        place.socket = -1;
        place.due = Steady::now() + kReopenAfter;
    }
}

void Siege::hold() {
    std::vector<pollfd> waiting;
    std::vector<Place*> polled;
    while (!ending_) {
        waiting.clear();
        polled.clear();
        const Steady::time_point now = Steady::now();
        for (Place& place : places_) {
            if (place.socket < 0) {
                if (place.due <= now) open(place);
                continue;
            }
            if (place.slow && place.due <= now) {
                const char next = place.sent < kEndlessRequest.size() ? kEndlessRequest[place.sent] : 'a';
                if (::send(place.socket, &next, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1) ++place.sent;
                place.due = now + byteEvery_;
            }
            waiting.push_back({.fd = place.socket, .events = POLLIN});
            polled.push_back(&place);
        }
        poll(waiting.data(), waiting.size(), static_cast<int>(kTick.count()));
        for (size_t i = 0; i < waiting.size(); ++i) {
            if (waiting[i].revents != 0) readFrom(*polled[i]);
        }
    }
}

void Siege::readFrom(Place& place) {
    std::array<char, 4096> buffer{};
    const ssize_t received = ::recv(place.socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    if (received > 0) {
        // The close follows any answer to this client.
        place.refused = place.refused || std::string_view(buffer.data(), received).starts_with("HTTP/1.1 503");
        return;
    }
    ++(place.refused ? refused_ : closed_);
    ::close(std::exchange(place.socket, -1));
    place.refused = false;
    place.due = Steady::now() + kReopenAfter;
}
