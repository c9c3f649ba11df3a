#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

struct Image;
class DrawList;

/// A picture that can be drawn. Its size is known from the start, while the pixels may still be decoding on another
/// thread; they reach the graphics card when the picture is first drawn. A picture from a file gives its pixels up
/// again when it has long been unused and memory is short.
class Texture {
public:
    static std::shared_ptr<Texture> fromImage(Image image, std::string name = {});
    /// The file's header is given by the caller; the pixels are decoded after `expect`, or on first use.
    static std::shared_ptr<Texture> fromFile(std::string path, const Image& header, std::string name);
    /// A transparent texture that shows whatever `paint` was last given.
    static std::shared_ptr<Texture> forPainting(Size size);
    /// How many textures exist, for leak checks.
    static int liveCount();
    /// Off, pixels are decoded only when drawn, which saves a run that draws nothing most of its time.
    static void setDecodesAhead(bool ahead);
    /// Lets the pictures expected so far begin to decode; called once a frame is shown.
    static void releaseDecodes();
    static bool isAnyDecoding();
    /// The pictures asked for lately that are not on the card yet, by name: what a screen held back waits for.
    static std::vector<std::string> awaitedNames();
    /// Once a drawn frame: frees the pixels that have been unused longest, until the rest fit the budget.
    static void trimMemory();

    Texture(int width, int height, std::string name);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Size size() const { return {_width, _height}; }
    /// The size of a sprite that shows all of it: smaller than `size` for a picture stored in finer detail.
    Size layoutSize() const { return {_width / _scale, _height / _scale}; }
    const std::string& name() const { return _name; }

    /// Says that the picture will be drawn soon, so that its pixels are made ready and kept.
    void expect();
    /// True while a worker thread is busy with the pixels.
    bool isDecoding() const;
    /// Expects the pixels, or for a painted texture the pictures it was painted with, and tells whether any of them
    /// is still decoding, or decoded but not yet on the card. Never where pictures do not decode ahead.
    bool awaitsPixels();
    /// An emptied list to record the texture's next content into; only for textures made by `forPainting`.
    DrawList& paint();

private:
    friend class Renderer;
    struct Storage;

    /// A picture from a file that a frame should wait for: decoding ahead, or decoded and not yet all on the card.
    bool isOnItsWay() const;
    /// Of pixels that could be read from their file again.
    std::size_t reloadableBytes() const;
    /// The most recently expected of those whose pixels are decoded but not yet all on the card; null when there is
    /// none.
    static Texture* decodedButNotDrawn();

    int _width;
    int _height;
    float _scale = 1;
    std::string _name;
    std::unique_ptr<Storage> _storage;
};

using TexturePtr = std::shared_ptr<Texture>;

/// A named part of a texture. Sheets trim away transparent margins and may store a picture smaller than it is laid
/// out, so the stored rectangle and the place it takes in the picture are kept apart.
struct SpriteFrame {
    std::string name;
    TexturePtr texture;
    /// In the texture's pixels, from its top left. May exceed the texture, whose edge then stretches.
    Rect source;
    /// Where those pixels go within `size`, from the lower left.
    Rect placement;
    Size size;

    /// The frame that shows a part of a texture, measured from its top left within its `layoutSize`.
    static std::shared_ptr<const SpriteFrame> of(TexturePtr texture, Rect part);
};

using FramePtr = std::shared_ptr<const SpriteFrame>;

}  // namespace engine
