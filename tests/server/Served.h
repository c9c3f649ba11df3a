#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>
#include <optional>

#include "server/GameServer.h"
#include "tests/server/Client.h"
#include "tests/support/TempFolder.h"

/// The fixture of the tests that talk HTTP to a server in their own process, on a clock that moves only when told.
class Served : public testing::Test {
protected:
    enum Mode { kCasual, kOrbs, kMaxWin, kBigWins, kCredits };

    static constexpr server::TourneyTimes kTimes{.fill = 10, .play = 180, .countdown = 20, .afterLevelUp = 60};
    /// More than a computer player reaches in any mode.
    static constexpr int kTopScore = 100'000'000;

    Served() { serve(); }

    /// Starts the server anew with the present `options`.
    void serve() {
        gameServer.reset();
        game = std::make_unique<Client>(gameServer.emplace(options).url());
    }

    void pass(double seconds) { now += seconds; }

    /// Lets a tourney's room fill and starts its clock.
    void begin(int room) {
        pass(kTimes.fill);
        game->gameTimer(room);
    }

    /// A whole tourney against computer players.
    void playTourney(const std::string& id, Mode mode, int score, int level = 10, const std::string& country = "FI") {
        const int room = game->enter(id, mode, level, country);
        begin(room);
        game->upload(id, room, score);
        pass(kTimes.play + kTimes.countdown);
        game->logOut(id, room);
    }

    TempFolder folder;
    std::atomic<double> now = 1'800'000'000;
    server::GameServer::Options options{.dataDir = folder.path() / "data",
                                        .listsDir = folder.path(),
                                        .clock = [this] { return now.load(); },
                                        .waitHold = {},
                                        .tourney = kTimes};
    std::optional<server::GameServer> gameServer;
    std::unique_ptr<Client> game;
};
