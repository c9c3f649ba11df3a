#include "engine/net/Http.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <thread>
#include <utility>

#include "engine/app/Log.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

/// Counted from the sending, so a server that hangs cannot make the queue grow without end.
constexpr auto kPatience = 30s;
constexpr long kConnectSeconds = 5;
constexpr long kSilentSeconds = 10;
constexpr auto kGraceAtExit = 1s;

struct Body {
    std::string bytes;
    std::size_t limit = 0;
};

std::size_t appendToBody(const char* bytes, std::size_t, std::size_t count, Body* body) {
    if (body->bytes.size() + count > body->limit) return 0;
    body->bytes.append(bytes, count);
    return count;
}

/// An owner that was never set is not the same as one that has expired.
bool ownerHasGone(const std::weak_ptr<const void>& owner) {
    const std::weak_ptr<const void> unset;
    return owner.expired() && (owner.owner_before(unset) || unset.owner_before(owner));
}

}  // namespace

/// The thread, and the two queues to and from it. Callbacks stay on the main thread, in `waiting`.
class HttpClient::Worker {
public:
    ~Worker() {
        {
            std::unique_lock lock(_mutex);
            _changed.wait_for(lock, kGraceAtExit, [this] { return _jobs.empty(); });
            _stopping = true;
        }
        _changed.notify_all();
        _thread.join();
    }

    void add(HttpRequest request) {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(
            {request.url, request.headers, request.confidential, request.maxBodyBytes, Steady::now() + kPatience});
        waiting.push_back(std::move(request));
        _changed.notify_all();
    }

    std::deque<HttpResponse> takeAnswers() {
        const std::lock_guard lock(_mutex);
        return std::exchange(_answers, {});
    }

    void waitUntilIdle() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _jobs.empty(); });
    }

    std::deque<HttpRequest> waiting;

private:
    struct Job {
        std::string url;
        std::vector<std::string> headers;
        bool confidential;
        std::size_t maxBodyBytes;
        Steady::time_point deadline;
    };

    void work() {
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) return;
            const Job job = _jobs.front();
            lock.unlock();
            HttpResponse response = fetch(curl.get(), job);
            lock.lock();
            _jobs.pop_front();
            _answers.push_back(std::move(response));
            _changed.notify_all();
        }
    }

    HttpResponse fetch(CURL* curl, const Job& job) {
        const long left = std::chrono::duration_cast<std::chrono::milliseconds>(job.deadline - Steady::now()).count();
        if (!curl || left <= 0) return {};

        std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, curl_slist_free_all);
        for (const std::string& line : job.headers) headers.reset(curl_slist_append(headers.release(), line.c_str()));
        Body body{.limit = job.maxBodyBytes};
        const curl_xferinfo_callback stopWhenTold = [](void* worker, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
            return static_cast<Worker*>(worker)->_stopping ? 1 : 0;
        };

        curl_easy_reset(curl);
        curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // Headers carry keys, which must not follow a redirection to another host.
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, job.headers.empty() ? 1L : 0L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 4L);
        if (job.url.starts_with("http://127.") || job.url.starts_with("http://localhost")) {
            curl_easy_setopt(curl, CURLOPT_PROXY, "");
        }
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, left);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kSilentSeconds);
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.maxBodyBytes));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, stopWhenTold);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);

        const CURLcode result = curl_easy_perform(curl);
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        const bool ok = result == CURLE_OK && status / 100 == 2;
        if (!ok) {
            const bool tooLong = result == CURLE_FILESIZE_EXCEEDED || result == CURLE_WRITE_ERROR;
            logDebug("request failed: {} ({}, status {})", job.confidential ? "address withheld" : job.url,
                     tooLong ? fmt::format("answer over {} bytes", job.maxBodyBytes) : curl_easy_strerror(result),
                     status);
        }
        return {ok, static_cast<int>(status), ok ? std::move(body.bytes) : std::string()};
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    /// The first is the one being fetched.
    std::deque<Job> _jobs;
    std::deque<HttpResponse> _answers;
    std::atomic<bool> _stopping = false;
    std::thread _thread{[this] { work(); }};
};

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request) {
    if (_observer && !request.confidential) _observer(request.url);
    if (!_worker) _worker = std::make_unique<Worker>();
    _worker->add(std::move(request));
}

void HttpClient::deliver() {
    if (!_worker || _worker->waiting.empty()) return;
    for (const HttpResponse& response : _worker->takeAnswers()) {
        const HttpRequest request = std::move(_worker->waiting.front());
        _worker->waiting.pop_front();
        const auto keepAlive = request.owner.lock();
        if (request.onResponse && !ownerHasGone(request.owner)) request.onResponse(response);
    }
}

void HttpClient::waitUntilIdle() {
    if (_worker) _worker->waitUntilIdle();
}

void HttpClient::shutDown() {
    _worker.reset();
}

HttpClient& http() {
    static HttpClient instance;
    return instance;
}

}  // namespace engine
