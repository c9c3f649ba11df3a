#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

// Clients on loopback addresses of their own, since the server shares its places out by address. Each address of
// 127.0.0.0/8 reaches a server that listens on 127.0.0.1.

/// A socket connected to 127.0.0.1:`port` from `from`, such as "127.0.0.2". Throws when it cannot connect.
int connectFrom(const std::string& from, int port);
/// Has the client's connections come from that address.
void sendFrom(httplib::Client& client, const std::string& from);
void sendAll(int socket, std::string_view bytes);
/// Reads until the server closes, or for `patience` at most.
std::string readAll(int socket, std::chrono::milliseconds patience);
/// Reads one answer of a known length on a connection that stays open; empty when none comes within `patience`.
std::string readAnswer(int socket, std::chrono::milliseconds patience);

/// One client that takes all the connections it can get and asks nothing: half of them say nothing, half send a request
/// a byte at a time that never ends. Whatever the server closes is opened again a second later, until the siege ends.
class Siege {
public:
    Siege(int port, std::string from, int connections, std::chrono::milliseconds byteEvery);
    ~Siege();

    Siege(const Siege&) = delete;
    Siege& operator=(const Siege&) = delete;

    /// Answers of 503 so far.
    int refused() const { return refused_; }
    /// Connections that the server closed after it had taken them.
    int closed() const { return closed_; }

private:
    using Steady = std::chrono::steady_clock;

    struct Place {
        int socket = -1;
        bool slow = false;
        bool refused = false;
        size_t sent = 0;
        Steady::time_point due;
    };

    void open(Place& place);
    void hold();
    void readFrom(Place& place);

    int port_;
    std::string from_;
    std::chrono::milliseconds byteEvery_;
    std::vector<Place> places_;
    std::atomic<int> refused_ = 0;
    std::atomic<int> closed_ = 0;
    std::atomic<bool> ending_ = false;
    std::thread thread_;
};
