#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/actions/Animation.h"
#include "engine/draw/Texture.h"

namespace engine {

/// When a picture's pixels are wanted.
enum class Decode { Now, WhenUsed };

/// Textures by file name. Evicting never harms a sprite that shows one, and a rewritten file is read again.
class TextureCache {
public:
    /// Null when the file is missing or no picture; that is logged and not remembered.
    TexturePtr load(std::string_view file, Decode decode = Decode::Now);
    /// Calls back on the main thread on a later tick, also when the texture is cached, with null on failure.
    void loadAsync(std::string_view file, std::function<void(TexturePtr)> done);
    void remove(std::string_view file);
    /// Drops every texture that no sprite, frame or animation holds.
    void removeUnused();
    void clear();

    /// Runs the callbacks of finished asynchronous loads.
    void deliver();

private:
    struct Entry {
        TexturePtr texture;
        std::string stamp;
    };
    struct AsyncLoad {
        TexturePtr texture;
        std::function<void(TexturePtr)> done;
    };

    std::map<std::string, Entry, std::less<>> _entries;
    std::vector<AsyncLoad> _asyncLoads;
};

/// The frames of all loaded sheets under one set of names; a later sheet overwrites a frame of the same name.
class FrameCache {
public:
    /// Adds the frames of "X.plist", whose picture is "X.png". False, and logged, when either cannot be read.
    /// Adding a sheet again is cheap.
    bool addSheet(std::string_view plist, Decode decode = Decode::Now);
    /// Removes the frames that still come from this sheet, and its picture from the texture cache.
    void removeSheet(std::string_view plist);
    /// Null, and logged as missing, when no loaded sheet has the frame.
    FramePtr find(std::string_view name) const;
    bool has(std::string_view name) const { return _frames.contains(name); }
    void clear();

private:
    std::map<std::string, FramePtr, std::less<>> _frames;
    std::map<std::string, std::vector<FramePtr>, std::less<>> _sheets;
};

/// Frame animations registered by name.
class AnimationCache {
public:
    void add(std::string name, AnimationPtr animation) { _animations[std::move(name)] = std::move(animation); }
    /// Null, and logged as missing, when none has that name.
    AnimationPtr find(std::string_view name) const;
    void remove(const std::string& name) { _animations.erase(name); }
    void clear() { _animations.clear(); }

private:
    std::map<std::string, AnimationPtr, std::less<>> _animations;
};

TextureCache& textureCache();
FrameCache& frameCache();
AnimationCache& animationCache();

}  // namespace engine
