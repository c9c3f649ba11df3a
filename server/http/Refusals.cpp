/*
 * Turns away connections without making the caller wait. `refuse` sends a fixed 503 from the
 * caller's thread, queues the socket under a mutex and signals an eventfd. That interrupts the
 * `poll` of a single background thread, which then discards what the client sends until it closes
 * or its second is up. The destructor raises the stop flag, uses the same eventfd to wake the
 * thread and joins it; the thread closes whatever sockets are left.
 */
#include "server/http/Refusals.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <string_view>
#include <system_error>
#include <utility>

namespace server {

namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr size_t kMaxLingering = 256;
constexpr auto kLinger = 1s;
constexpr int kCheckMilliseconds = 100;

// Content-Length has to match the body: `{"error":"busy"}` is 16 bytes, so another text needs
// another number.
constexpr std::string_view kBusy =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: 16\r\n"
    "Retry-After: 5\r\nConnection: close\r\n\r\n{\"error\":\"busy\"}";

/// Reads what has come; false once the client has closed.
bool stillOpen(int socket) {
    std::array<char, 4096> ignored{};
    while (true) {
        const ssize_t received = ::recv(socket, ignored.data(), ignored.size(), MSG_DONTWAIT);
        if (received > 0) continue;
        // A result of 0 means that the client has closed, and an error such as a reset ends the
        // wait too. Only "nothing to read yet" or an interrupted call counts as open.
        return received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
    }
}

}  // namespace

Refusals::Refusals() : wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (wake_ < 0) throw std::system_error(errno, std::generic_category(), "cannot make an eventfd");
    thread_ = std::thread([this] { linger(); });
}

Refusals::~Refusals() {
    // The flag goes up before the write, so that the woken thread finds it set and does not go
    // back to an endless `poll`.
    stopping_ = true;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof one);
    thread_.join();
    ::close(wake_);
}

void Refusals::refuse(int socket) {
    ::send(socket, kBusy.data(), kBusy.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    ::shutdown(socket, SHUT_WR);
    {
        const std::lock_guard lock(mutex_);
        arrived_.push_back(socket);
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof one);
}

void Refusals::linger() {
    struct Lingering {
        int socket;
        Steady::time_point until;
    };
    std::vector<Lingering> lingering;
    std::vector<pollfd> waiting;
    while (!stopping_) {
        {
            const std::lock_guard lock(mutex_);
            for (const int socket : arrived_) {
                if (lingering.size() < kMaxLingering) {
                    lingering.push_back({socket, Steady::now() + kLinger});
                } else {
                    ::close(socket);
                }
            }
            arrived_.clear();
        }
        // The eventfd takes index 0, so the socket of `lingering[i]` is found at `waiting[i + 1]`
        // below.
        waiting.assign(1, {.fd = wake_, .events = POLLIN});
        for (const Lingering& each : lingering) waiting.push_back({.fd = each.socket, .events = POLLIN});
        poll(waiting.data(), waiting.size(), lingering.empty() ? -1 : kCheckMilliseconds);

        std::uint64_t wakes = 0;
        // Reading resets the counter; otherwise the eventfd would stay readable and every later
        // `poll` would return at once.
        [[maybe_unused]] const ssize_t read = ::read(wake_, &wakes, sizeof wakes);
        const Steady::time_point now = Steady::now();
        for (size_t i = 0; i < lingering.size(); ++i) {
            const bool done =
                (waiting[i + 1].revents != 0 && !stillOpen(lingering[i].socket)) || lingering[i].until <= now;
            // The entry is only marked with -1 here, because erasing it inside the loop would
            // shift the later ones away from their places in `waiting`.
            if (done) ::close(std::exchange(lingering[i].socket, -1));
        }
        std::erase_if(lingering, [](const Lingering& each) { return each.socket < 0; });
    }
    for (const Lingering& each : lingering) ::close(each.socket);
    const std::lock_guard lock(mutex_);
    for (const int socket : arrived_) ::close(socket);
}

}  // namespace server
