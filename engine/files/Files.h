#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds, reads and writes files. A relative name is tried in every search root, first as it stands and then below
/// each resource sub-folder; an absolute name is taken as it is.
class Files {
public:
    /// Starts afresh with one search root and the folder that the game may write to.
    void configure(std::string_view assetRoot, std::string_view writableFolder);
    void addSearchRoot(std::string_view folder);
    void addResourceFolder(std::string_view subFolder);

    /// Absolute, ending in a slash.
    const std::string& writablePath() const { return _writablePath; }
    /// Empty when there is no such file.
    std::string fullPath(std::string_view name) const;
    bool exists(std::string_view name) const { return !fullPath(name).empty(); }

    std::optional<std::string> read(std::string_view name) const;
    std::optional<std::string> readFromArchive(std::string_view zipName, std::string_view entry) const;
    /// Makes the folders and writes all of the file or none of it; a failure is logged and leaves the old content.
    [[nodiscard]] bool write(std::string_view path, std::string_view bytes) const;
    void remove(std::string_view path) const;

private:
    std::vector<std::string> _roots;
    std::vector<std::string> _subFolders{""};
    std::string _writablePath;
};

Files& files();

/// A free name beside `path`, under which a damaged file or folder can be kept.
std::string nameForDamaged(const std::string& path);

}  // namespace engine
