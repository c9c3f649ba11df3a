#pragma once

#include <optional>

#include "engine/app/Runtime.h"
#include "host/desktop/DesktopServices.h"
#include "server/GameServer.h"

namespace host {

/// One run of the game on a PC: the engine, the game, the phone's services and, unless the settings name another,
/// a server of its own. `zarnova` lets it run in real time; `zarnova-drive` ticks it by hand.
class DesktopGame {
public:
    /// `serverOptions` are for the embedded server, which gets its folder and keys from `settings`.
    /// Throws std::runtime_error with a line fit for the user.
    DesktopGame(HostSettings settings, engine::Window::Mode mode, server::GameServer::Options serverOptions);
    /// Tells a launched game that the player is leaving.
    ~DesktopGame();

    void launch();

    engine::Runtime& runtime() { return _runtime; }
    DesktopServices& services() { return _services; }

private:
    const server::GameServer& startServer(const server::GameServer::Options& options);

    HostSettings _settings;
    /// These two go after the runtime, which sends the last requests as it closes.
    std::optional<server::GameServer> _server;
    std::unique_ptr<engine::Application> _application;
    DesktopServices _services;
    engine::Runtime _runtime;
};

}  // namespace host
