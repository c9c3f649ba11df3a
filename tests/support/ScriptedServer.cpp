#include "tests/support/ScriptedServer.h"

#include <httplib.h>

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
};

ScriptedServer::ScriptedServer() : _state(std::make_unique<State>()) {
    State& state = *_state;
    state.server.Get("/(.*)", [&state](const httplib::Request& request, httplib::Response& response) {
        const std::string name = request.matches[1];
        std::unique_lock lock(state.mutex);
        const int count = ++state.counts[name];
        if (const auto own = state.answers.find(name); own != state.answers.end() || !state.respond) {
            return response.set_content(state.answers.try_emplace(name, R"({"flag":0})").first->second,
                                        "application/json");
        }
        const auto respond = state.respond;
        lock.unlock();
        response.set_content(respond(name, count), "application/json");
    });
    // A connection that is kept open would hold up the server's end.
    state.server.set_keep_alive_max_count(1);
    state.origin = "http://127.0.0.1:" + std::to_string(state.server.bind_to_any_port("127.0.0.1"));
    state.listener = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) std::this_thread::yield();
    state.formerURL = std::exchange(settings.serverURL, state.origin);
}

ScriptedServer::~ScriptedServer() {
    settings.serverURL = _state->formerURL;
    _state->server.stop();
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

int ScriptedServer::count(const std::string& name) const {
    const std::lock_guard lock(_state->mutex);
    return _state->counts[name];
}
