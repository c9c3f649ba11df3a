/*
 * Turns names into paths and moves whole files in and out of memory. The search roots and
 * sub-folders are filled in first, and fullPath then walks both lists in the order of their
 * adding; reading a file or an archive goes through it. Writing and removing do not: they take the
 * path as given, so a caller puts the writable folder in front itself. Failed reads come back as
 * nullopt.
 */
#include "engine/files/Files.h"

#include <unzip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/app/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// 64 MiB. The size comes from the archive's own directory, so it is checked before that much
// memory is asked for.
constexpr unsigned long kMaxArchiveEntryBytes = 64ul << 20;

// An empty folder stays empty: a slash would turn the sub-folder that stands for the root itself
// into "/".
std::string withSlash(std::string folder) {
    return folder.empty() || folder.ends_with('/') ? folder : folder + '/';
}

std::string absoluteFolder(std::string_view folder) {
    std::error_code ignored;
    return withSlash(fs::absolute(folder, ignored).lexically_normal());
}

bool isFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

// A repeated entry keeps its first place, and with it its rank in the search.
void addOnce(std::vector<std::string>& list, std::string entry) {
    if (std::ranges::find(list, entry) == list.end()) list.push_back(std::move(entry));
}

}  // namespace

// The reset also brings back the empty sub-folder, without which fullPath would try nothing
// directly below a root.
void Files::configure(std::string_view assetRoot, std::string_view writableFolder) {
    *this = {};
    addSearchRoot(assetRoot);
    _writablePath = absoluteFolder(writableFolder);
}

void Files::addSearchRoot(std::string_view folder) {
    addOnce(_roots, absoluteFolder(folder));
}

void Files::addResourceFolder(std::string_view subFolder) {
    addOnce(_subFolders, withSlash(std::string(subFolder)));
}

// The root counts before the sub-folder: with roots A/ and B/ and sub-folders "" and hd/, the
// order is A/x, A/hd/x, B/x, B/hd/x.
std::string Files::fullPath(std::string_view name) const {
    if (name.starts_with('/')) return isFile(std::string(name)) ? std::string(name) : std::string();
    for (const std::string& root : _roots) {
        for (const std::string& subFolder : _subFolders) {
            if (std::string path = root + subFolder + std::string(name); isFile(path)) return path;
        }
    }
    return {};
}

// Opened at its end, the file tells its size at once. An empty file gives an empty string, a
// missing one nullopt.
std::optional<std::string> Files::read(std::string_view name) const {
    std::ifstream file(fullPath(name), std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

// The entry's name must match in case. The archive is closed on each way out by its unique_ptr.
std::optional<std::string> Files::readFromArchive(std::string_view zipName, std::string_view entry) const {
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen(fullPath(zipName).c_str()), unzClose);
    unz_file_info info{};
    if (!archive || unzLocateFile(archive.get(), std::string(entry).c_str(), 1) != UNZ_OK ||
        unzGetCurrentFileInfo(archive.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.uncompressed_size > kMaxArchiveEntryBytes || unzOpenCurrentFile(archive.get()) != UNZ_OK) {
        return std::nullopt;
    }
    std::string bytes(info.uncompressed_size, '\0');
    const int count = unzReadCurrentFile(archive.get(), bytes.data(), static_cast<unsigned>(bytes.size()));
    // Closing an entry that was read to its end checks its checksum, so damaged bytes are turned
    // down here.
    if (count != std::ssize(bytes) || unzCloseCurrentFile(archive.get()) != UNZ_OK) return std::nullopt;
    return bytes;
}

bool Files::write(std::string_view path, std::string_view bytes) const {
    const std::string draft = std::string(path) + ".part";
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);

    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is still buffered, so that a full disk shows in the stream's state
    // before the draft replaces the old file.
    file.close();
    if (file) fs::rename(draft, path, error);
    if (file && !error) return true;

    logError("cannot write \"{}\"", path);
    remove(draft);
    return false;
}

void Files::remove(std::string_view path) const {
    std::error_code ignored;
    fs::remove(path, ignored);
}

// Counts up from 1 to the first free name: with "save.damaged-1" taken, "save" gives
// "save.damaged-2".
std::string nameForDamaged(const std::string& path) {
    for (int number = 1;; ++number) {
        if (std::string name = fmt::format("{}.damaged-{}", path, number); !fs::exists(name)) return name;
    }
}

Files& files() {
    static Files instance;
    return instance;
}

}  // namespace engine
