/*
 * Runs GET requests on background threads and hands the answers back to the thread that calls
 * deliver. send stores the callback in `waiting` and queues a Job with copies of what a transfer
 * needs. A worker thread fetches it with libcurl and queues the response under the same number, by
 * which deliver finds the callback again. One mutex guards both queues, and one condition variable
 * announces each change to them. Shutting down destroys the worker, and with it the answers not
 * yet delivered.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <list>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>

#include "engine/app/Log.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr auto kGraceAtExit = 1s;

struct Body {
    std::string bytes;
    std::size_t limit = 0;
};

// libcurl passes a size of 1 and the byte count. Returning a different number aborts the transfer
// with CURLE_WRITE_ERROR: with a limit of 10 and 8 bytes stored, 2 more fit but 3 fail.
std::size_t appendToBody(const char* bytes, std::size_t, std::size_t count, Body* body) {
    if (body->bytes.size() + count > body->limit) return 0;
    body->bytes.append(bytes, count);
    return count;
}

/// An owner that was never set is not the same as one that has expired. Safe on any thread that has its own copy.
bool ownerHasGone(const std::weak_ptr<const void>& owner) {
    // An expired pointer still refers to its control block, so it orders differently from an empty
    // one, while two empty ones are equivalent.
    const std::weak_ptr<const void> unset;
    return owner.expired() && (owner.owner_before(unset) || unset.owner_before(owner));
}

}  // namespace

/// The threads, and the two queues to and from them. Callbacks stay on the main thread, in `waiting`.
class HttpClient::Worker {
public:
    Worker() {
        _threads.emplace_back([this] { work(false); });
        for (int lane = 0; lane < kSideBySideTransfers; ++lane) _threads.emplace_back([this] { work(true); });
    }

    ~Worker() {
        {
            std::unique_lock lock(_mutex);
            // Only ordered jobs are waited for. After the grace period, transfers still running
            // are aborted through stopWhenTold, so the joins below need not wait for them to
            // complete.
            _changed.wait_for(lock, kGraceAtExit, [this] { return !hasOrderedJobs(); });
            // Set under the mutex, so that a worker which has just checked its condition cannot
            // fall asleep and miss the notification.
            _stopping = true;
        }
        _changed.notify_all();
        for (std::thread& thread : _threads) thread.join();
    }

    void add(HttpRequest request, const HttpLimits& limits) {
        const std::lock_guard lock(_mutex);
        const std::uint64_t id = ++_lastId;
        _jobs.push_back({
            .id = id,
            .url = request.url,
            .headers = request.headers,
            .confidential = request.confidential,
            .maxBodyBytes = request.maxBodyBytes,
            .limits = limits,
            .sent = Steady::now(),
            .sideBySide = request.sideBySide,
            .owner = request.owner,
        });
        // The callback stays behind here; the job has its own copies, so workers have no need to
        // touch this map.
        waiting.emplace(id, std::move(request));
        // Wakes all, because the threads wait for different kinds of job and a single wake-up
        // could reach one that cannot take this job.
        _changed.notify_all();
    }

    /// Each answer with the number of its request.
    std::deque<std::pair<std::uint64_t, HttpResponse>> takeAnswers() {
        const std::lock_guard lock(_mutex);
        // Empties the queue in one step, so callbacks later run without the mutex held.
        return std::exchange(_answers, {});
    }

    void waitUntilIdle() {
        std::unique_lock lock(_mutex);
        while (true) {
            if (hasOrderedJobs()) {
                _changed.wait(lock);
                continue;
            }
            // Finds the earliest moment at which a wanted download runs out of patience, then
            // looks again after each wake-up. Downloads sent at 0 s and 0.5 s that stay unanswered
            // are given up at 2 s and 2.5 s, and then the wait ends.
            std::optional<Steady::time_point> until;
            for (const Job& job : _jobs) {
                const Steady::time_point patienceEnds = job.sent + kScriptedPatience;
                if (ownerHasGone(job.owner) || patienceEnds <= Steady::now()) continue;
                until = std::min(until.value_or(patienceEnds), patienceEnds);
            }
            if (!until) return;
            _changed.wait_until(lock, *until);
        }
    }

    std::unordered_map<std::uint64_t, HttpRequest> waiting;

private:
    struct Job {
        std::uint64_t id;
        std::string url;
        std::vector<std::string> headers;
        bool confidential;
        std::size_t maxBodyBytes;
        HttpLimits limits;
        Steady::time_point sent;
        bool sideBySide;
        /// A copy of the request's, so that a worker may see whether the download is still wanted.
        std::weak_ptr<const void> owner;
        bool started = false;
    };

    bool hasOrderedJobs() const {
        return std::ranges::any_of(_jobs, [](const Job& job) { return !job.sideBySide; });
    }

    /// Whether a side-by-side download is no longer wanted, or everything is to stop.
    bool isToStop(const Job& job) const { return _stopping || (job.sideBySide && ownerHasGone(job.owner)); }

    /// The ordered thread takes the first ordered job, which no other thread takes; the others the first
    /// side-by-side job that has not started.
    std::list<Job>::iterator next(bool sideBySide) {
        const auto found = std::ranges::find_if(_jobs, [sideBySide](const Job& job) {
            return job.sideBySide == sideBySide && (!sideBySide || !job.started);
        });
        // If the first ordered job has already started, nothing is returned, so a later one cannot
        // overtake it.
        return found == _jobs.end() || found->started ? _jobs.end() : found;
    }

    void work(bool sideBySide) {
        // Each thread has its own handle, since an easy handle must not be used by two threads at
        // once. Reusing it lets libcurl keep connections open between jobs.
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
        std::unique_lock lock(_mutex);
        while (true) {
            std::list<Job>::iterator job;
            _changed.wait(lock, [&] {
                job = next(sideBySide);
                return _stopping || job != _jobs.end();
            });
            if (_stopping) return;
            job->started = true;
            // The mutex is free during the transfer. Other threads may add or erase jobs
            // meanwhile, which leaves this list iterator valid.
            lock.unlock();
            // The job stays in the list, unchanged, until it is answered.
            HttpResponse response = isToStop(*job) ? HttpResponse{} : fetch(curl.get(), *job);
            lock.lock();
            // Answer and removal happen under one lock, so when waitUntilIdle sees the job gone,
            // its answer is ready for deliver.
            _answers.emplace_back(job->id, std::move(response));
            _jobs.erase(job);
            _changed.notify_all();
        }
    }

    HttpResponse fetch(CURL* curl, const Job& job) {
        // Time spent in the queue counts: a job sent 12 s ago with 30 s of patience has 18 s left.
        const long left =
            std::chrono::duration_cast<std::chrono::milliseconds>(job.sent + job.limits.patience - Steady::now())
                .count();
        // Zero must not reach CURLOPT_TIMEOUT_MS, where it means no time limit.
        if (!curl || left <= 0) return {};

        std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, curl_slist_free_all);
        for (const std::string& line : job.headers) headers.reset(curl_slist_append(headers.release(), line.c_str()));
        Body body{.limit = job.maxBodyBytes};
        struct Transfer {
            const Worker* worker;
            const Job* job;
        } transfer{this, &job};
        // libcurl calls this during the transfer, and a non-zero result aborts it. A plain
        // function pointer cannot capture, so the worker and job come through `transfer`.
        const curl_xferinfo_callback stopWhenTold = [](void* data, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
            const auto* told = static_cast<const Transfer*>(data);
            return told->worker->isToStop(*told->job) ? 1 : 0;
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
            // An empty string turns off proxies, including those named in environment variables,
            // so the local machine is reached directly.
            curl_easy_setopt(curl, CURLOPT_PROXY, "");
        }
        // Keeps libcurl from using signals for timeouts, which do not suit a program with several
        // threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, left);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(job.limits.connecting.count()));
        // Less than a byte a second, for so long, is silence: also before the first byte of the answer.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(job.limits.silence.count()));
        // Refuses a body whose announced length is too large; appendToBody catches one that was
        // not announced.
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.maxBodyBytes));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
        // The progress callback is called only while this option is off.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, stopWhenTold);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

        const CURLcode result = curl_easy_perform(curl);
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        // A redirection that was not followed completes with CURLE_OK but, with status 302 for
        // example, 302 / 100 is 3 and the request counts as failed.
        const bool ok = result == CURLE_OK && status / 100 == 2;
        if (!ok) {
            const bool tooLong = result == CURLE_FILESIZE_EXCEEDED || result == CURLE_WRITE_ERROR;
            logDebug("request failed: {} ({}, status {})", job.confidential ? "address withheld" : job.url,
                     tooLong ? fmt::format("answer over {} bytes", job.maxBodyBytes) : curl_easy_strerror(result),
                     status);
        }
        return {ok, static_cast<int>(status), ok ? std::move(body.bytes) : std::string()};
    }

    // Guards the jobs, the answers and the last number, but not `waiting`.
    std::mutex _mutex;
    std::condition_variable _changed;
    /// In the order sent; each stays until it is answered.
    std::list<Job> _jobs;
    std::uint64_t _lastId = 0;
    std::deque<std::pair<std::uint64_t, HttpResponse>> _answers;
    // Atomic because isToStop reads it during a transfer, without the mutex.
    std::atomic<bool> _stopping = false;
    /// One for the ordered requests, the others for the side-by-side downloads.
    std::vector<std::thread> _threads;
};

HttpClient::HttpClient() {
    // Runs before any worker exists, as the threads start with the first send.
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

// Defined here, where Worker is a complete type, as the unique_ptr needs in order to delete it.
HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request) {
    if (_observer && !request.confidential) _observer(request.url);
    if (!_worker) _worker = std::make_unique<Worker>();
    _worker->add(std::move(request), _limits);
}

void HttpClient::deliver() {
    if (!_worker || _worker->waiting.empty()) return;
    for (auto& [id, response] : _worker->takeAnswers()) {
        // The previous callback may have called shutDown, which destroys the worker and its map.
        if (!_worker) return;
        const auto found = _worker->waiting.find(id);
        // Taken out of the map before the callback runs, because the callback may send again and
        // so change the map.
        const HttpRequest request = std::move(found->second);
        _worker->waiting.erase(found);
        // Holds the owner until the callback has returned. For an unset owner this is null, and
        // the callback still runs.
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

void HttpClient::setLimits(const HttpLimits& limits) {
    _limits = limits;
}

HttpClient& http() {
    static HttpClient instance;
    return instance;
}

}  // namespace engine
