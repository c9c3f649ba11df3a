#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HttpResponse {
    /// The transfer completed with a 2xx status. Otherwise the body is empty.
    bool ok = false;
    int status = 0;
    std::string body;
};

/// One GET. Only http and https addresses are fetched.
struct HttpRequest {
    std::string url;
    /// Whole lines, "Name: value". Never logged.
    std::vector<std::string> headers;
    /// Comes exactly once, on the main thread, between ticks. Empty for a request whose answer nobody wants.
    std::function<void(const HttpResponse&)> onResponse;
    /// The answer is dropped once this has expired. Left unset, it is always delivered.
    std::weak_ptr<const void> owner;
    /// The address may hold a token: keep it out of every log.
    bool confidential = false;
    /// A longer body fails the transfer as soon as it is announced or has arrived this far.
    std::size_t maxBodyBytes = std::size_t{64} << 20;
};

/// Sends requests one after another, in the order given, on a thread of its own.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();

    void send(HttpRequest request);

    /// Runs the callbacks of the answers that have arrived.
    void deliver();
    /// Blocks until every request sent so far has been answered; for scripted play.
    void waitUntilIdle();
    /// Gives what is still queued a moment to leave, then drops all answers.
    void shutDown();
    /// Hears the address of each request as it is sent.
    void setObserver(std::function<void(const std::string& url)> observer) { _observer = std::move(observer); }

private:
    class Worker;
    std::unique_ptr<Worker> _worker;
    std::function<void(const std::string&)> _observer;
};

HttpClient& http();

}  // namespace engine
