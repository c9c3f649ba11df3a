#pragma once

#include <functional>
#include <memory>
#include <string>

/// Takes the game server's place in a running game, and answers each request with whatever the test has set for it.
/// Requests with no answer of their own get `{"flag":0}`, or what `answerOthers` says.
class ScriptedServer {
public:
    ScriptedServer();
    /// Gives the game its own server back.
    ~ScriptedServer();

    /// `name` is the request's, such as "gameTimer".
    void answer(const std::string& name, std::string body);
    /// Answers each request that has no answer of its own, also one for a picture, from the request's name and how
    /// often it has come. Runs on the server's threads.
    void answerOthers(std::function<std::string(const std::string& name, int count)> respond);
    std::string urlOf(const std::string& name) const;
    /// How often the request has come.
    int count(const std::string& name) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};
