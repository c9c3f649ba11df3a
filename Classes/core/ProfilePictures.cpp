#include "core/ProfilePictures.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/Answer.h"
#include "core/Settings.h"
#include "engine/draw/Background.h"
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

bool isWanted(const Answer& download, const std::string& path) {
    if (path.empty() || !download.succeeded()) return false;
    const std::optional<engine::Image> header = engine::Image::decodeHeader(download.body());
    return header && isWithinLimits(*header, kLargestSide);
}

/// What to keep of a picture: the bytes as they are when it is of the kept size, a shrunk copy when it is a larger one
/// within the limit, nothing otherwise. Touches no file, so it runs on any thread.
std::optional<std::string> kept(const std::string& bytes) {
    const std::optional<engine::Image> header = engine::Image::decodeHeader(bytes);
    if (!header || !isWithinLimits(*header, kLargestSide)) return std::nullopt;
    const std::optional<engine::Image> picture = engine::Image::decode(bytes);
    if (!picture) return std::nullopt;
    if (isWithinLimits(*picture, kKeptSide)) return bytes;
    std::string shrunk = picture->shrunk(kKeptSide).encodePng();
    return shrunk.empty() ? std::nullopt : std::optional(std::move(shrunk));
}

bool keep(const std::string& bytes, const std::string& path) {
    const std::optional<std::string> picture = kept(bytes);
    return picture && engine::files().write(path, *picture);
}

}  // namespace

bool save(const Answer& download, const std::string& path) {
    return !path.empty() && download.succeeded() && keep(download.body(), path);
}

void saveInBackground(const Answer& download, std::string path, std::weak_ptr<const void> owner,
                      std::function<void(bool saved)> done) {
    // The header is read at once, so that a picture refused for its size is never held while others decode.
    if (!isWanted(download, path)) return done(false);
    engine::inBackground(
        [bytes = download.sharedBody(), path = std::move(path), done = std::move(done)]() mutable {
            std::optional<std::string> picture = kept(*bytes);
            return std::function<void()>(
                [picture = std::move(picture), path = std::move(path), done = std::move(done)] {
                    done(picture && engine::files().write(path, *picture));
                });
        },
        std::move(owner));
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
