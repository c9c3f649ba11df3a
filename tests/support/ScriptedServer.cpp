/*
 * Runs an HTTP server on a free local port and points `settings.serverURL` at it for as long as
 * the object lives. Requests are handled on the HTTP library's own threads, while the test changes
 * the script from its thread, so both sides meet in `State` under one mutex. A request is counted,
 * given a body, delayed if asked, and spoiled last. The destructor has to wake the waiting
 * handlers before it can stop the server and join the listener.
 */
#include "tests/support/ScriptedServer.h"

#include <httplib.h>

#include <condition_variable>
#include <optional>
#include <utility>

#include "core/Settings.h"

struct ScriptedServer::State {
    httplib::Server server;
    std::thread listener;
    std::string origin;
    std::string formerURL;
    std::mutex mutex;
    std::map<std::string, std::string> answers;
    std::map<std::string, int> counts;
    std::function<std::string(const std::string&, int)> respond;
    std::map<std::string, Loss> losses;
    std::map<std::string, std::chrono::milliseconds> slowness;
    bool relaying = false;
    std::condition_variable ending;
    bool ended = false;

    /// The game's own server's answer, or an empty body.
    std::string relayed(const std::string& target) const {
        const std::size_t path = std::min(formerURL.find('/', formerURL.find("//") + 2), formerURL.size());
        httplib::Client client(formerURL.substr(0, path));
        const httplib::Result result = client.Get(formerURL.substr(path) + target);
        return result ? result->body : std::string();
    }
};

namespace {

// Overwrites a response that already has its proper body, so it must run after everything else. A
// held answer needs some ending once its wait is over, and shares the 502. A garbled one keeps its
// success status, and its JSON breaks off in the middle of a key.
void spoil(httplib::Response& response, ScriptedServer::Loss how) {
    switch (how) {
        case ScriptedServer::Loss::Held:
        case ScriptedServer::Loss::BadGateway:
            response.status = 502;
            response.set_content("<html><body>Bad Gateway</body></html>", "text/html");
            return;
        case ScriptedServer::Loss::Dropped:
            // The headers go out, then the connection ends before the body.
            response.body.clear();
            // 64 bytes are promised, and a provider that returns false makes the library give up
            // the connection.
            response.set_content_provider(64, "application/json",
                                          [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        case ScriptedServer::Loss::Garbled: response.set_content(R"({"flag":1,"gift_amo)", "application/json"); return;
    }
}

}  // namespace

ScriptedServer::ScriptedServer() : _state(std::make_unique<State>()) {
    State& state = *_state;
    state.server.Get("/(.*)", [&state](const httplib::Request& request, httplib::Response& response) {
        // The name has neither the leading slash nor the query: "/gameTimer?userId=ann" is
        // scripted and counted as "gameTimer".
        const std::string name = request.matches[1];
        std::unique_lock lock(state.mutex);
        const int count = ++state.counts[name];
        const auto scripted = state.answers.find(name);
        const bool unscripted = scripted == state.answers.end();
        // An answer set by name wins over `answerOthers`, which wins over relaying; `{"flag":0}`
        // is what remains.
        const bool relays = state.relaying && unscripted && !state.respond;
        const auto respond = unscripted ? state.respond : nullptr;
        std::string body = !unscripted ? scripted->second : R"({"flag":0})";
        std::optional<Loss> loss;
        if (const auto lost = state.losses.find(name); lost != state.losses.end()) {
            loss = lost->second;
            // A loss is used up by one request, so a repeat of the same request gets its normal
            // answer.
            state.losses.erase(lost);
        }
        std::chrono::milliseconds slowness{0};
        // When several suffixes match, the last in the map's order counts, not the longest:
        // "createUser" sorts after "User" and so wins over it.
        for (const auto& [suffix, time] : state.slowness) {
            if (name.ends_with(suffix)) slowness = time;
        }
        // The callback and the relay run unlocked. The mutex is not recursive, so a callback that
        // used `answer` or `count` would otherwise block itself, and a slow relay would hold up
        // all other requests.
        lock.unlock();
        if (respond) body = respond(name, count);
        if (relays) body = state.relayed(request.target);
        response.set_content(body, "application/json");
        const auto hasEnded = [&state] { return state.ended; };
        lock.lock();
        // Only the destructor ends this wait. `wait_for` then returns at once, because its
        // predicate already holds.
        if (loss == Loss::Held) state.ending.wait(lock, hasEnded);
        state.ending.wait_for(lock, slowness, hasEnded);
        lock.unlock();
        // The body has been computed by now, so a relayed request has had its effect although its
        // answer is lost.
        if (loss) spoil(response, *loss);
    });
    // A connection that is kept open would hold up the server's end.
    state.server.set_keep_alive_max_count(1);
    state.origin = "http://127.0.0.1:" + std::to_string(state.server.bind_to_any_port("127.0.0.1"));
    state.listener = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) std::this_thread::yield();
    // The game learns the address only when the server is already running. `relayed` reads
    // `formerURL` without the lock, as it does not change after this.
    state.formerURL = std::exchange(settings.serverURL, state.origin);
}

ScriptedServer::~ScriptedServer() {
    {
        // Set under the lock, so that a handler cannot miss the notification between testing
        // `ended` and falling asleep.
        const std::lock_guard lock(_state->mutex);
        _state->ended = true;
    }
    _state->ending.notify_all();
    settings.serverURL = _state->formerURL;
    _state->server.stop();
    // The listener returns only after its handlers have finished; one still held would block this
    // join forever.
    _state->listener.join();
}

void ScriptedServer::answer(const std::string& name, std::string body) {
    const std::lock_guard lock(_state->mutex);
    _state->answers[name] = std::move(body);
}

void ScriptedServer::answerOthers(std::function<std::string(const std::string&, int)> respond) {
    const std::lock_guard lock(_state->mutex);
    _state->respond = std::move(respond);
}

std::string ScriptedServer::urlOf(const std::string& name) const {
    return _state->origin + "/" + name;
}

void ScriptedServer::slowDown(const std::string& suffix, std::chrono::milliseconds time) {
    const std::lock_guard lock(_state->mutex);
    _state->slowness[suffix] = time;
}

void ScriptedServer::relay() {
    const std::lock_guard lock(_state->mutex);
    _state->relaying = true;
}

void ScriptedServer::lose(const std::string& name, Loss how) {
    const std::lock_guard lock(_state->mutex);
    _state->losses[name] = how;
}

std::string ScriptedServer::ask(const std::string& request) const {
    return _state->relayed("/" + request);
}

int ScriptedServer::count(const std::string& name) const {
    const std::lock_guard lock(_state->mutex);
    // A name that never came gives 0, and the lookup adds an entry for it. That works in a const
    // method because constness does not reach through the pointer to `State`.
    return _state->counts[name];
}
