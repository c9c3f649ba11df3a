#pragma once

#include <chrono>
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
    /// For a download such as a picture, which changes nothing on the server: it goes beside the ordered requests and
    /// beside other such downloads, in no set order, and is never sent, or is stopped, once `owner` has expired.
    bool sideBySide = false;
};

/// How long a server may keep the game waiting. Each failure ends the transfer with an empty answer.
struct HttpLimits {
    /// Counted from the sending, so that a server that hangs cannot make the queue grow without end.
    std::chrono::seconds patience{30};
    std::chrono::seconds connecting{5};
    /// How long an answer may take to begin, and how long it may pause once it has. A room's server may hold an answer
    /// for a while before it replies. Any answer that begins within 20 s gets through: the speed is measured once a
    /// second, so a second more is allowed.
    std::chrono::seconds silence{21};
};

/// Sends requests one after another, in the order given, on a thread of its own; side-by-side downloads go on a few
/// threads of their own, so that no request waits behind them.
class HttpClient {
public:
    /// How many side-by-side downloads are under way at once.
    static constexpr int kSideBySideTransfers = 4;

    HttpClient();
    ~HttpClient();

    void send(HttpRequest request);

    /// Runs the callbacks of the answers that have arrived.
    void deliver();
    /// For scripted play: blocks until every ordered request sent so far has been answered, and every side-by-side
    /// download that is still wanted has been answered or has been on its way for `kScriptedPatience`. So play
    /// repeats exactly, unless a host is slow to send a picture.
    void waitUntilIdle();
    static constexpr std::chrono::seconds kScriptedPatience{2};
    /// Gives the ordered requests still queued a moment to leave, then drops all answers.
    void shutDown();
    /// Hears the address of each request as it is sent.
    void setObserver(std::function<void(const std::string& url)> observer) { _observer = std::move(observer); }

    const HttpLimits& limits() const { return _limits; }
    /// Applies to the requests sent from now on.
    void setLimits(const HttpLimits& limits);

private:
    class Worker;
    std::unique_ptr<Worker> _worker;
    std::function<void(const std::string&)> _observer;
    HttpLimits _limits;
};

HttpClient& http();

}  // namespace engine
