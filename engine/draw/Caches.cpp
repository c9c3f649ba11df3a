/*
 * Keeps textures, sprite frames and animations by name, so that repeated requests share one
 * object. A texture is looked up by file name and checked against a stamp of the file on disk,
 * then opened anew if that has changed. Sheets build on this: their frames hold the texture, and a
 * new texture is the sign to read the sheet again. Asynchronous loads wait in a queue until
 * deliver hands them over in order.
 */
#include "engine/draw/Caches.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/app/Log.h"
#include "engine/draw/Image.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"

namespace engine {
namespace {

constexpr std::size_t kHeaderBytes = 16 << 10;

/// Changes when the file does.
std::string stampOf(const std::string& path) {
    // With an error code a missing file yields fixed values instead of an exception, so the stamp
    // can be taken before the path is checked.
    std::error_code ignored;
    return fmt::format("{} {} {}", path, std::filesystem::file_size(path, ignored),
                       std::filesystem::last_write_time(path, ignored).time_since_epoch().count());
}

std::optional<Image> readHeader(const std::string& path) {
    std::string start(kHeaderBytes, '\0');
    std::ifstream(path, std::ios::binary).read(start.data(), std::ssize(start));
    // The first 16 KB usually spare reading a large file. If no header can be decoded from them,
    // the whole file is read.
    if (std::optional<Image> header = Image::decodeHeader(start)) return header;
    return Image::decodeHeader(files().read(path).value_or(""));
}

TexturePtr openTexture(const std::string& path, std::string name) {
    // What was downloaded may be damaged or rewritten at any time, so it is decoded on the spot.
    if (name.starts_with('/')) {
        std::optional<Image> image = Image::decode(files().read(path).value_or(""));
        return image ? Texture::fromImage(std::move(*image), std::move(name)) : nullptr;
    }
    const std::optional<Image> header = readHeader(path);
    return header ? Texture::fromFile(path, *header, std::move(name)) : nullptr;
}

// The picture must lie beside its sheet under the same name: "ui/hero.plist" leads to
// "ui/hero.png".
std::string pictureOfSheet(std::string_view plist) {
    return std::filesystem::path(plist).replace_extension(".png");
}

FramePtr readFrame(const std::string& name, const Value& entry, const TexturePtr& texture) {
    const float scale = entry["scale"].asFloat() > 0 ? entry["scale"].asFloat() : 1;
    // Only the layout is divided by the scale; the source rectangle stays in the picture's pixels.
    const auto laidOut = [&](std::string_view key) { return entry[key].asFloat() / scale; };
    const Rect source{entry["x"].asFloat(), entry["y"].asFloat(), entry["width"].asFloat(), entry["height"].asFloat()};
    const Size size{laidOut("sourceWidth"), laidOut("sourceHeight")};
    // The entry measures from the top, the placement from the bottom. With scale 2, sourceHeight
    // 200, top 20 and height 100, the lower edge is at 100 - 10 - 50 = 40.
    const Rect placement{laidOut("left"), size.height - laidOut("top") - laidOut("height"), laidOut("width"),
                         laidOut("height")};
    return std::make_shared<const SpriteFrame>(SpriteFrame{name, texture, source, placement, size});
}

}  // namespace

TexturePtr TextureCache::load(std::string_view file, Decode decode) {
    const std::string path = files().fullPath(file);
    std::string stamp = stampOf(path);
    if (const auto known = _entries.find(file); known != _entries.end() && known->second.stamp == stamp) {
        if (decode == Decode::Now) known->second.texture->expect();
        return known->second.texture;
    }
    // The stale entry has to go first, because emplace below would leave it in place. Whoever
    // still holds the old texture keeps it.
    remove(file);
    TexturePtr texture = path.empty() ? nullptr : openTexture(path, std::string(file));
    if (!texture) {
        reportMissing("picture", file);
        return nullptr;
    }
    if (decode == Decode::Now) texture->expect();
    // Only successes are stored, so a missing or damaged picture is looked for again on the next
    // request.
    _entries.emplace(file, Entry{texture, std::move(stamp)});
    return texture;
}

void TextureCache::loadAsync(std::string_view file, std::function<void(TexturePtr)> done) {
    // The load is requested at once and only the callback waits. A failed load is queued too, and
    // its callback receives null.
    _asyncLoads.push_back({load(file), std::move(done)});
}

void TextureCache::remove(std::string_view file) {
    if (const auto known = _entries.find(file); known != _entries.end()) _entries.erase(known);
}

void TextureCache::removeUnused() {
    // A count of 1 means that the cache is the sole holder. Frames hold their texture, so the
    // picture of a sheet stays as long as FrameCache keeps that sheet.
    std::erase_if(_entries, [](const auto& entry) { return entry.second.texture.use_count() == 1; });
}

void TextureCache::clear() {
    _entries.clear();
    _asyncLoads.clear();
}

void TextureCache::deliver() {
    // In the order asked for, so that the callback of the last load may rely on the earlier ones.
    const auto busy = std::ranges::find_if(
        _asyncLoads, [](const AsyncLoad& load) { return load.texture && load.texture->isDecoding(); });
    // The finished loads leave the queue before any callback runs, since a callback may call
    // loadAsync or clear and change it. If the second of three loads is still decoding, only the
    // first is delivered, even if the third is done.
    const std::vector<AsyncLoad> ready(std::make_move_iterator(_asyncLoads.begin()), std::make_move_iterator(busy));
    _asyncLoads.erase(_asyncLoads.begin(), busy);
    for (const AsyncLoad& load : ready) {
        if (load.done) load.done(load.texture);
    }
}

bool FrameCache::addSheet(std::string_view plist, Decode decode) {
    const TexturePtr texture = textureCache().load(pictureOfSheet(plist), decode);
    if (!texture) return false;

    auto sheet = _sheets.find(plist);
    // Taking front() relies on the check below that keeps a sheet without frames from being
    // stored.
    if (sheet == _sheets.end() || sheet->second.front()->texture != texture) {
        const ValueMap root = loadPropertyList(plist);
        std::vector<FramePtr> frames;
        for (const auto& [name, entry] : valueAt(root, "frames").asMap())
            frames.push_back(readFrame(name, entry, texture));
        if (frames.empty()) {
            reportMissing("sheet", plist);
            return false;
        }
        sheet = _sheets.insert_or_assign(std::string(plist), std::move(frames)).first;
    }
    // The names are entered again even for a known sheet, so where sheets share a name, the one
    // added last wins it.
    for (const FramePtr& frame : sheet->second) _frames[frame->name] = frame;
    return true;
}

void FrameCache::removeSheet(std::string_view plist) {
    const auto sheet = _sheets.find(plist);
    if (sheet == _sheets.end()) return;
    for (const FramePtr& frame : sheet->second) {
        // A name may by now belong to another sheet. If A and then B brought a frame of the same
        // name, removing A leaves B's in place.
        if (const auto named = _frames.find(frame->name); named != _frames.end() && named->second == frame)
            _frames.erase(named);
    }
    textureCache().remove(pictureOfSheet(plist));
    _sheets.erase(sheet);
}

FramePtr FrameCache::find(std::string_view name) const {
    if (const auto named = _frames.find(name); named != _frames.end()) return named->second;
    reportMissing("frame", name);
    return nullptr;
}

// The pictures stay in the texture cache, where removeUnused can drop them once no one else holds
// their frames.
void FrameCache::clear() {
    _frames.clear();
    _sheets.clear();
}

AnimationPtr AnimationCache::find(std::string_view name) const {
    if (const auto named = _animations.find(name); named != _animations.end()) return named->second;
    reportMissing("animation", name);
    return nullptr;
}

// Built on the first call, so it can be used without regard to the order in which static objects
// are set up.
TextureCache& textureCache() {
    static TextureCache instance;
    return instance;
}

FrameCache& frameCache() {
    static FrameCache instance;
    return instance;
}

AnimationCache& animationCache() {
    static AnimationCache instance;
    return instance;
}

}  // namespace engine
