#include "core/ProfilePictures.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/Answer.h"
#include "core/Settings.h"
#include "engine/draw/Image.h"
#include "engine/files/Files.h"

namespace ProfilePictures {

bool isSafeId(std::string_view userId) {
    constexpr std::size_t kLongest = 64;
    const auto isPlain = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
    };
    return !userId.empty() && userId.size() <= kLongest && std::ranges::all_of(userId, isPlain);
}

std::string address(std::string_view userId) {
    return isSafeId(userId) ? fmt::format("{}/{}/picture", settings.pictureURL, userId) : std::string();
}

std::string path(std::string_view userId) {
    return isSafeId(userId) ? fmt::format("{}photos/{}.jpg", engine::files().writablePath(), userId) : std::string();
}

std::string ownPath() {
    return engine::files().writablePath() + "mainPhoto.jpg";
}

bool isCached(std::string_view userId) {
    return isSafeId(userId) && engine::files().exists(path(userId));
}

bool save(const Answer& download, const std::string& path) {
    return !path.empty() && engine::Image::decode(download.body()) && engine::files().write(path, download.body());
}

}  // namespace ProfilePictures
