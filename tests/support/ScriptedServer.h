#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

/// Takes the game server's place in a running game, and answers each request with whatever the test has set for it.
/// Requests with no answer of their own get `{"flag":0}`, what `answerOthers` says, or with `relay` go on to the game's
/// own server.
class ScriptedServer {
public:
    /// How an answer can fail to reach the game. A held one is dropped only when the server goes.
    enum class Loss { BadGateway, Dropped, Garbled, Held };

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

    /// From now on, requests with no answer of their own are carried out by the game's own server.
    void relay();
    /// The next answer to `name` is lost on its way back, though the request has been carried out.
    void lose(const std::string& name, Loss how);
    /// From now on, the answer to each request whose name ends in `suffix`, such as "createUser" or "/picture", leaves
    /// only after `time`, with nothing sent before it, or else as the server goes.
    void slowDown(const std::string& suffix, std::chrono::milliseconds time);
    /// Sends `request`, such as "getGiftCount?userId=ann", to the game's own server as another game would; returns
    /// the answer's body.
    std::string ask(const std::string& request) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};
