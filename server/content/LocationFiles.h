#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace server {

/// The files that the game downloads for a location: its distribution list, `N.plist`, and for locations beyond those
/// it ships with, the archive `Location_N_assets.zip`. The folder is listed once, at the start, and a request only ever
/// picks from that list, so nothing it says can become part of a path.
class LocationFiles {
public:
    explicit LocationFiles(const std::filesystem::path& folder);

    /// The data service's answer for a location, counted from 0; empty when it has no list.
    std::optional<std::string> listAnswer(int locationIndex) const;
    /// Empty unless the name is that of an archive in the folder.
    std::optional<std::string> archive(const std::string& name) const;

private:
    std::optional<std::string> read(const std::string& name) const;

    std::map<std::string, std::filesystem::path> files_;
};

}  // namespace server
