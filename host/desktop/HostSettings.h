#pragma once

#include <filesystem>
#include <vector>

#include "core/Settings.h"
#include "engine/math/Geometry.h"

namespace CLI {
class App;
}

namespace host {

/// Everything the player can choose about a run, on the command line or in the settings file.
struct HostSettings {
    std::filesystem::path dataDir;
    engine::Size size{1440, 810};
    /// The address of a `zarnova-server`; empty starts one inside the game.
    std::string server;

    /// The local profile that stands in for a social network's. An empty identifier is made up once and kept.
    std::string name = "Player";
    std::string profileId;
    /// Whom the invitation dialog invites.
    std::vector<std::string> friends;

    bool refusePurchases = false;
    std::string ratingURL;
    /// Addresses that are left empty lead to the server.
    Settings game;

    /// Adds the options that every program around the game takes.
    void addOptions(CLI::App& app);
    /// Reads "settings.ini" of the data folder, if there is one; what `commandLine` gave holds over it.
    /// Throws std::runtime_error when the file is malformed.
    void readFile(const CLI::App& commandLine);
};

/// The user's XDG data folder for the game.
std::filesystem::path defaultDataDir();
/// The baked assets, found from the program's own place, in the build tree and once installed.
std::filesystem::path assetDir();

}  // namespace host
