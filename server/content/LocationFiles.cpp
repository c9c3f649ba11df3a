#include "server/content/LocationFiles.h"

#include <fmt/format.h>

#include <cstdint>
#include <fstream>
#include <sstream>

#include "server/Log.h"
#include "server/api/Answer.h"

namespace server {

namespace {

/// The game takes a shorter answer for an error page.
constexpr size_t kShortestListAnswer = 6000;

}  // namespace

LocationFiles::LocationFiles(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        files_.emplace(entry.path().filename().string(), entry.path());
    }
    if (error) logger().warn("No location lists in {}: {}", folder.string(), error.message());
}

std::optional<std::string> LocationFiles::listAnswer(int locationIndex) const {
    std::optional<std::string> list = read(fmt::format("{}.plist", std::int64_t{locationIndex} + 1));
    if (!list) return std::nullopt;
    const std::string result =
        fmt::format(R"({{"content":{},"location":{},"location_type":0}})", jsonString(*list), locationIndex);
    // Blanks between the members of a JSON object mean nothing.
    return fmt::format(R"({{"results":[{:<{}}]}})", result, kShortestListAnswer);
}

std::optional<std::string> LocationFiles::archive(const std::string& name) const {
    if (!name.starts_with("Location_") || !name.ends_with("_assets.zip")) return std::nullopt;
    return read(name);
}

std::optional<std::string> LocationFiles::read(const std::string& name) const {
    const auto entry = files_.find(name);
    if (entry == files_.end()) return std::nullopt;
    std::ostringstream bytes;
    if (!(bytes << std::ifstream(entry->second, std::ios::binary).rdbuf())) return std::nullopt;
    return bytes.str();
}

}  // namespace server
