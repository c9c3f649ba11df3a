#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "server/TourneyTimes.h"

namespace server {

/// Everything the game talks to over HTTP: rooms, tourneys, chat, rankings, friends and gifts, the location lists, and
/// the stand-in for the social network. It listens on threads of its own from construction to destruction.
/// docs/protocol.md describes the requests.
class GameServer {
public:
    struct Options {
        /// Holds the server's database; created when missing.
        std::filesystem::path dataDir;
        std::string address = "127.0.0.1";
        /// 0 takes any free port.
        int port = 0;
        /// Holds `1.plist` to `8.plist`. Empty means the shipped lists, `../share/zarnova/locations` from the program.
        std::filesystem::path listsDir;
        /// Seconds since 1970, called from the server's threads. Empty means the system clock.
        std::function<double()> clock;
        /// Decides the computer players. With the same seed, clock and requests, every answer is the same.
        std::uint64_t seed = 1;
        /// How long "still waiting" is held back, in real time, since the game asks again without a pause.
        std::chrono::milliseconds waitHold{250};
        TourneyTimes tourney;
        /// The keys that a location-list query must carry; an empty one is not checked.
        std::string applicationId;
        std::string restKey;
    };

    /// Throws std::runtime_error, with a line fit for the user, when the port is taken or the folder is unusable;
    /// `DamagedData` when the database in it is.
    explicit GameServer(Options options);
    ~GameServer();

    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    /// "http://address:port", without a trailing slash. Game requests go below "/quellin".
    std::string url() const;
    int port() const;

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation_;
};

}  // namespace server
