/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with all its
 * contents in the destructor.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

/// An empty folder that goes with the object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "zarnova-test-XXXXXX";
        // `mkdtemp` replaces the six X in place, so it needs a writable string, which holds the
        // real path afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        _path = pattern;
    }
    ~TempFolder() {
        // With an error code `remove_all` reports failures instead of throwing, which would end
        // the program inside a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

    /// Returns the file's path.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view content) const {
        // `name` may contain folders, such as "lists/1.plist"; the missing ones are made first.
        std::filesystem::create_directories((_path / name).parent_path());
        std::ofstream(_path / name, std::ios::binary) << content;
        return _path / name;
    }

private:
    std::filesystem::path _path;
};
