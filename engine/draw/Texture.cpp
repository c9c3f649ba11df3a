#include "engine/draw/Texture.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <semaphore>
#include <unordered_set>

#include "engine/app/Log.h"
#include "engine/draw/TextureStorage.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

/// Room for a machine with a gamble over it; the map's and the windows' sheets come and go.
constexpr std::size_t kMemoryBudget = 120 << 20;
constexpr long kFramesKeptAtLeast = 30;
constexpr int kDecodesAtOnce = 3;
/// A picture decoded ahead that takes this much or more gets room for its copy on the card made ready beside it.
constexpr std::size_t kRoomAhead = 1 << 20;
constexpr std::size_t kPage = 4096;
constexpr std::size_t kBytesPerTexel = 4;

/// Never destroyed, since textures in other statics may outlive it.
auto& liveTextures = *new std::unordered_set<Texture*>;
long drawnFrames = 0;
bool decodesAhead = true;

/// Pictures decoded ahead begin once the frame that asked for them is shown, so that they do not take the processors
/// from the driver while it draws that frame: the frame of a tap that opens something is dear enough. Where no frame
/// is shown, as in a test that never draws, they begin after a while all the same.
struct Releases {
    std::mutex mutex;
    std::condition_variable given;
    long count = 0;
};
auto& releases = *new Releases;
constexpr auto kLongestHold = std::chrono::milliseconds(100);

long releasesSoFar() {
    const std::scoped_lock lock(releases.mutex);
    return releases.count;
}

void awaitReleaseAfter(long seen) {
    std::unique_lock lock(releases.mutex);
    releases.given.wait_for(lock, kLongestHold, [seen] { return releases.count > seen; });
}

PreparedPixels prepare(Image image) {
    bool opaque = !image.pixels.empty();
    for (std::size_t at = 0; at < image.pixels.size(); at += 4) {
        std::uint8_t* pixel = &image.pixels[at];
        std::swap(pixel[0], pixel[2]);
        const unsigned alpha = pixel[3];
        if (alpha == kOpaque) continue;
        opaque = false;
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + kOpaque / 2) / kOpaque);
        }
    }
    return {std::move(image), opaque};
}

/// Memory for the card's copy of a picture, touched page by page. The driver may round each side up to a tile of 64
/// texels, so this is that much larger. Fresh pages cost the kernel 1 to 2 ms for each 2 MB here, which is better
/// spent on the decoding thread than in the frame that brings the picture to the card. The heap is one for all
/// threads in the game (see the desktop host), so what is given back here is what the driver is given next.
std::unique_ptr<char, PreparedPixels::Free> roomFor(const Image& image) {
    constexpr std::size_t kTile = 64;
    const std::size_t bytes = (image.width + kTile) * kBytesPerTexel * (image.height + kTile);
    std::unique_ptr<char, PreparedPixels::Free> room(static_cast<char*>(std::malloc(bytes)));
    if (!room) return room;
    for (std::size_t at = 0; at < bytes; at += kPage) static_cast<volatile char*>(room.get())[at] = 0;
    return room;
}

/// Runs on any thread; `path` is absolute, so no search path is read.
PreparedPixels decodeFile(const std::string& path, bool ahead) {
    // A picture takes twice its room while it is decoded, and a new scene asks for dozens at once.
    static std::counting_semaphore<> turns(kDecodesAtOnce);
    turns.acquire();
    std::optional<Image> image = Image::decode(files().read(path).value_or(""));
    turns.release();
    if (!image) reportMissing("picture", path);
    PreparedPixels prepared = prepare(std::move(image).value_or(Image{}));
    if (ahead && !prepared.opaque && prepared.image.width * prepared.image.height >= Coverage::kLargePicture)
        prepared.coverage.emplace(prepared.image);
    if (ahead && prepared.image.pixels.size() >= kRoomAhead) prepared.room = roomFor(prepared.image);
    return prepared;
}

}  // namespace

PreparedPixels Texture::Storage::takePixels() {
    if (pixels.valid()) {
        // Wanted now, so not held back any longer.
        if (pixels.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) releaseDecodes();
        return pixels.get();
    }
    return path.empty() ? PreparedPixels{} : decodeFile(path, false);
}

TexturePtr Texture::fromImage(Image image, std::string name) {
    auto texture = std::make_shared<Texture>(image.width, image.height, std::move(name));
    texture->_storage->pixels = std::async(std::launch::deferred, prepare, std::move(image));
    return texture;
}

TexturePtr Texture::fromFile(std::string path, const Image& header, std::string name) {
    auto texture = std::make_shared<Texture>(header.width, header.height, std::move(name));
    texture->_scale = header.scale;
    texture->_storage->path = std::move(path);
    return texture;
}

TexturePtr Texture::forPainting(Size size) {
    auto texture = std::make_shared<Texture>(static_cast<int>(size.width), static_cast<int>(size.height), "");
    texture->paint();
    return texture;
}

int Texture::liveCount() {
    return static_cast<int>(liveTextures.size());
}

void Texture::releaseDecodes() {
    {
        const std::scoped_lock lock(releases.mutex);
        ++releases.count;
    }
    releases.given.notify_all();
}

void Texture::setDecodesAhead(bool ahead) {
    decodesAhead = ahead;
}

bool Texture::isAnyDecoding() {
    return std::ranges::any_of(liveTextures, &Texture::isDecoding);
}

void Texture::trimMemory() {
    ++drawnFrames;
    std::size_t bytes = 0;
    std::vector<Texture*> idle;
    for (Texture* texture : liveTextures) {
        bytes += texture->reloadableBytes();
        const bool isIdle = texture->_storage->lastUse + kFramesKeptAtLeast < drawnFrames && !texture->isDecoding();
        if (isIdle && texture->reloadableBytes() > 0) idle.push_back(texture);
    }
    std::ranges::sort(idle, {}, [](const Texture* texture) { return texture->_storage->lastUse; });
    for (Texture* texture : idle) {
        if (bytes <= kMemoryBudget) return;
        bytes -= texture->reloadableBytes();
        texture->_storage->pixels = {};
        texture->_storage->onCard.reset();
        texture->_storage->arriving = false;
    }
}

Texture* Texture::decodedButNotDrawn() {
    Texture* latest = nullptr;
    for (Texture* texture : liveTextures) {
        const Storage& storage = *texture->_storage;
        const bool decoded = !storage.onCard && storage.pixels.valid() && !texture->isDecoding();
        if (storage.path.empty() || !(decoded || storage.arriving)) continue;
        // Only what is wanted now: the rest may be given up before it is drawn.
        if (storage.lastUse + kFramesKeptAtLeast < drawnFrames) continue;
        if (!latest || storage.lastUse > latest->_storage->lastUse) latest = texture;
    }
    return latest;
}

std::size_t Texture::reloadableBytes() const {
    const bool held = _storage->onCard || _storage->pixels.valid();
    return held && !_storage->path.empty() ? 4ul * _width * _height : 0;
}

Texture::Texture(int width, int height, std::string name)
    : _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _name(std::move(name)),
      _storage(std::make_unique<Storage>()) {
    liveTextures.insert(this);
}

Texture::~Texture() {
    liveTextures.erase(this);
}

void Texture::expect() {
    _storage->lastUse = drawnFrames;
    if (!decodesAhead || _storage->path.empty() || _storage->pixels.valid() || _storage->onCard) return;
    _storage->pixels = std::async(std::launch::async, [path = _storage->path, seen = releasesSoFar()] {
        awaitReleaseAfter(seen);
        auto decoded = decodeFile(path, true);
        // The worker ends with the job, and what a failed decode left for this thread would be lost with it.
        Image::forgetThreadState();
        return decoded;
    });
}

bool Texture::isOnItsWay() const {
    // Where pictures do not decode ahead, each is decoded where it is first drawn, and nothing waits for it. That
    // holds also for one decoded ahead while they still did: only a drawn frame takes it to the card, and frames may
    // no longer be drawn at all.
    if (!decodesAhead || _storage->path.empty()) return false;
    // Decoded, a picture from a file still waits for the renderer to take it to the card after a frame.
    const bool decoded = _storage->pixels.valid() && !_storage->onCard;
    return isDecoding() || decoded || _storage->arriving;
}

std::vector<std::string> Texture::awaitedNames() {
    std::vector<std::string> names;
    for (const Texture* texture : liveTextures) {
        if (texture->_storage->lastUse + kFramesKeptAtLeast >= drawnFrames && texture->isOnItsWay())
            names.push_back(texture->name());
    }
    std::ranges::sort(names);
    return names;
}

bool Texture::isDecoding() const {
    return _storage->pixels.valid() &&
           _storage->pixels.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

bool Texture::awaitsPixels() {
    // Paintings may show paintings; the depth ends a walk through one that shows itself.
    constexpr int kDeepestPainting = 8;
    static int depth = 0;
    if (!_storage->painting) {
        expect();
        return isOnItsWay();
    }
    if (depth > kDeepestPainting) return false;
    ++depth;
    const bool awaits = _storage->painting->awaitsPicturesSince({});
    --depth;
    return awaits;
}

DrawList& Texture::paint() {
    if (!_storage->painting) _storage->painting = std::make_unique<DrawList>();
    _storage->painting->clear();
    _storage->painting->setView({{}, size()});
    _storage->paintingIsNew = true;
    return *_storage->painting;
}

FramePtr SpriteFrame::of(TexturePtr texture, Rect part) {
    if (!texture) return nullptr;
    const float scale = texture->size().width / texture->layoutSize().width;
    const Rect source{part.minX() * scale, part.minY() * scale, part.size.width * scale, part.size.height * scale};
    std::string name = texture->name();
    return std::make_shared<const SpriteFrame>(
        SpriteFrame{std::move(name), std::move(texture), source, {{}, part.size}, part.size});
}

}  // namespace engine
