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

Request request(std::string_view userId) {
    return Request(address(userId)).carrying(Request::kPicture);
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

namespace {

bool isWithinLimits(const engine::Image& header, int side) {
    return header.width <= side && header.height <= side;
}

/// Writes the bytes as they are when they are a picture of the kept size, and a shrunk copy when they are a larger
/// one within the limit.
bool keep(std::string_view bytes, const std::string& path) {
    const std::optional<engine::Image> header = engine::Image::decodeHeader(bytes);
    if (!header || !isWithinLimits(*header, kLargestSide)) return false;
    const std::optional<engine::Image> picture = engine::Image::decode(bytes);
    if (!picture) return false;
    if (isWithinLimits(*picture, kKeptSide)) return engine::files().write(path, bytes);
    return picture->shrunk(kKeptSide).savePng(path);
}

}  // namespace

bool save(const Answer& download, const std::string& path) {
    return !path.empty() && download.succeeded() && keep(download.body(), path);
}

bool fit(const std::string& path) {
    if (path.empty() || !path.starts_with(engine::files().writablePath())) return true;
    const std::optional<std::string> bytes = engine::files().read(path);
    if (!bytes) return false;
    const std::optional<engine::Image> header = engine::Image::decodeHeader(*bytes);
    if (header && isWithinLimits(*header, kKeptSide)) return true;
    if (keep(*bytes, path)) return true;
    engine::files().remove(path);
    return false;
}

}  // namespace ProfilePictures
