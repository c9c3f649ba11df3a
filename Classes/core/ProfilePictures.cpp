#include "core/ProfilePictures.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "core/Answer.h"
#include "core/NetworkLayer.h"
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
    return Request(address(userId)).carrying(Request::kPicture).sideBySide();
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

namespace {

/// One download of a user's picture, and those who wait for it. It lives while any of them keeps a ticket; as a
/// `NetworkLayer` it then drops its answer, and with its `answerOwner` the saving of the picture.
class Fetch : public NetworkLayer, public std::enable_shared_from_this<Fetch> {
public:
    explicit Fetch(std::string userId) : userId(std::move(userId)) {}

    /// Whoever keeps the ticket hears `done`.
    std::shared_ptr<const void> join(std::function<void(Fetched)> done) {
        auto ticket = std::make_shared<Ticket>(shared_from_this());
        waiters.push_back({ticket, std::move(done)});
        return ticket;
    }

    void start() {
        sendNetworkRequest(request(userId), [this](const Answer& download) {
            if (!download.succeeded()) return finish(Fetched::Failed);
            saveInBackground(download, path(userId), answerOwner(),
                             [this](bool saved) { finish(saved ? Fetched::Saved : Fetched::Refused); });
        });
    }

    /// The downloads on their way, by user id.
    static std::map<std::string, std::weak_ptr<Fetch>, std::less<>>& underway() {
        static std::map<std::string, std::weak_ptr<Fetch>, std::less<>> fetches;
        return fetches;
    }

private:
    struct Ticket {
        std::shared_ptr<Fetch> fetch;
    };
    struct Waiter {
        std::weak_ptr<Ticket> ticket;
        std::function<void(Fetched)> done;
    };

    void finish(Fetched how) {
        // Whoever hears may give the ticket back, and with the last one this fetch.
        const std::shared_ptr<Fetch> self = shared_from_this();
        // A later asker downloads anew: the picture may have failed to come.
        underway().erase(userId);
        for (const Waiter& waiter : std::exchange(waiters, {})) {
            if (!waiter.ticket.expired()) waiter.done(how);
        }
    }

    const std::string userId;
    std::vector<Waiter> waiters;
};

}  // namespace

std::shared_ptr<const void> fetch(std::string_view userId, std::function<void(Fetched)> done) {
    if (!isSafeId(userId)) {
        done(Fetched::Refused);
        return nullptr;
    }
    auto& underway = Fetch::underway();
    std::erase_if(underway, [](const auto& entry) { return entry.second.expired(); });
    std::shared_ptr<Fetch> shared;
    if (const auto found = underway.find(userId); found != underway.end()) shared = found->second.lock();
    const bool isNew = !shared;
    if (isNew) {
        shared = std::make_shared<Fetch>(std::string(userId));
        underway.emplace(std::string(userId), shared);
    }
    std::shared_ptr<const void> ticket = shared->join(std::move(done));
    if (isNew) shared->start();
    return ticket;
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
