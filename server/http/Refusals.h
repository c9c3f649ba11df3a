#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

/// Answers the connections that find no place with 503, and closes them. Each is first read for a while, since closing
/// a socket with unread bytes resets it, which may destroy the answer before the client has read it. One thread holds
/// a few hundred at most, for a second each; beyond that they are closed at once.
class Refusals {
public:
    Refusals();
    ~Refusals();

    Refusals(const Refusals&) = delete;
    Refusals& operator=(const Refusals&) = delete;

    /// Takes the socket over.
    void refuse(int socket);

private:
    void linger();

    std::mutex mutex_;
    std::vector<int> arrived_;
    /// An eventfd that wakes the thread.
    int wake_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace server
