#pragma once

// What the files of the renderer share, and nothing else includes: the measures they are tuned by, the geometry of
// boxes and upright quads, the record of what a run of batches showed, and the objects that the renderer keeps for a
// texture and for what lies beneath a modal. Each file says which of the renderer's jobs it does; `Renderer.cpp` tells
// the order in which a frame calls on them.

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/draw/Coverage.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Image.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/TextureStorage.h"

namespace engine::rendering {

/// Between frames, so long is spent taking decoded pictures to the card before they are drawn.
constexpr std::chrono::milliseconds kUploadAhead{4};
/// A band of a picture's rows that goes to the card at once: about a millisecond of a wide picture.
constexpr int kRowsAtOnce = 128;

/// A quad is large when it covers this share of the window: only a large one is cut to what shows of it, or hides
/// what lies beneath.
constexpr double kLargeShare = 1.0 / 32;
/// A large quad is cut into no more pieces than these.
constexpr std::size_t kMostPieces = 12;
/// A kept picture grows to hold more of what lies beneath a modal once that has stood still for these frames.
constexpr int kFramesToGrow = 30;
/// What has changed in a kept picture is drawn again in no more boxes than these.
constexpr std::size_t kMostChangedBoxes = 8;
/// More changed boxes than these are joined into one without sorting out which lie near one another.
constexpr std::size_t kMostBoxesToSort = 32;
/// Where more of the window than this has changed beneath a modal, the frame is drawn whole.
constexpr double kMostChangedShare = 0.5;
/// Pixels around a changed box, for the filtered edges of its quads.
constexpr float kChangedMargin = 2;
/// No more opaque quads than these are tried as covers for each quad beneath.
constexpr std::size_t kMostCovers = 8;

/// The pixels that all quads have covered so far, in windows and textures.
inline double filled = 0;
/// Off, every frame is drawn afresh and every quad whole.
inline bool keepsPictures = true;

// Boxes and upright quads (BoxGeometry.cpp).

using Box = Coverage::Box;

/// A part of an upright quad, in shares of its sides from its first corner: `left` and `right` along the first side,
/// `top` and `bottom` along the second.
using Share = Box;

inline bool isUpright(const DrawList::Vertex* quad) {
    return quad[1].position.y == quad[0].position.y && quad[2].position.x == quad[0].position.x &&
           quad[1].position.x != quad[0].position.x && quad[2].position.y != quad[0].position.y &&
           quad[1].uv.y == quad[0].uv.y && quad[2].uv.x == quad[0].uv.x;
}

inline Box boundsOf(const DrawList::Vertex* quad) {
    const auto [left, right] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [top, bottom] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    return {left, top, right, bottom};
}

inline Box join(const Box& one, const Box& other) {
    return {std::min(one.left, other.left), std::min(one.top, other.top), std::max(one.right, other.right),
            std::max(one.bottom, other.bottom)};
}

/// Where two boxes overlap; empty, with no area, where they do not.
inline Box overlap(const Box& one, const Box& other) {
    return {std::max(one.left, other.left), std::max(one.top, other.top), std::min(one.right, other.right),
            std::min(one.bottom, other.bottom)};
}

inline bool isEmpty(const Box& box) {
    return box.left >= box.right || box.top >= box.bottom;
}

inline bool holds(const Box& outer, const Box& inner) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

/// The upright box around quads, or nothing for none.
std::optional<Box> boundsOf(const DrawList::Vertex* quads, int vertexCount);
/// The shares of an upright quad's sides that span from `low` to `high`, in whatever units `from` and `to`, the
/// values at its first corner and at the far end of that side, are.
std::pair<float, float> sharesOf(float low, float high, float from, float to);
/// The corners of a part of an upright quad.
std::array<DrawList::Vertex, 4> cornersOf(const DrawList::Vertex* quad, const Share& share);
/// Whether an upright quad covers all of a target of `size`.
bool isUprightAndCovers(const DrawList::Vertex* quad, Size size);
/// The parts of pieces of a large upright quad that lie outside the opaque covers of quads above it. The cover that
/// hides most cuts first, so that what another hides within it leaves no slivers; a cover that hides less than a
/// large share of the window, or would cut the quad into more than `kMostPieces`, is passed over.
std::vector<Share> outsideCovers(std::vector<Share> pieces, const std::vector<Box>& covers,
                                 const DrawList::Vertex* corners, double large);
/// The part of the target that a quad covers: its bounding box cut to the target, or to `within` of it, thinned as
/// much as a turned quad is thinner than its box.
double coveredShare(const DrawList::Vertex* quad, Size size, const std::optional<Box>& within);
/// The part of the target that the quads of batches `begin` to `end` cover, cut to `within`.
double coveredShare(const DrawList& list, std::size_t begin, std::size_t end, Size size,
                    const std::optional<Box>& within);

// What shows of a picture (UnseenParts.cpp).

/// What shows of a large quad's picture, and what of it is opaque, as parts of the quad.
struct Shape {
    /// Apart from one another; the whole quad when there is little to spare, none when nothing shows.
    std::vector<Share> visible;
    /// Empty where no part is opaque.
    Share opaque;
};

/// What is known of the large quads drawn with a picture, by the texture coordinates of their first and last
/// corners.
class Shapes {
public:
    /// Finds which parts of a picture that is not opaque are clear and opaque, unless it was found where the picture
    /// decoded: a large one on another thread, since reading all of its pixels would stall the frame that shows it
    /// first.
    void cover(Image image, std::optional<Coverage> found);

    /// Of a large upright quad of a picture of `size`.
    const Shape& of(Size size, const DrawList::Vertex* quad);

private:
    std::optional<Coverage> _coverage;
    std::future<Coverage> _finding;
    std::map<std::array<float, 4>, Shape> _known;
};

// The record of a frame and what has changed since (FrameRecord.cpp).

/// Tells the contents of a painted texture apart: a number that grows each time it is painted.
using VersionOf = long (*)(const Texture& texture);
/// Where a painted texture has changed since it was at a version, if that was only within boxes.
using RepaintedSince = const std::vector<Box>* (*)(const Texture& texture, long version);

/// A copy of what a run of batches shows, to tell whether it has changed since. `versionOf` tells the contents of a
/// painted texture apart.
class Record {
public:
    std::size_t size() const { return _batches.size(); }

    void take(const DrawList& list, std::size_t begin, std::size_t end, VersionOf versionOf);
    /// Whether this record's batch `index` shows what the list's batch `other` does.
    bool matches(std::size_t index, const DrawList& list, std::size_t other, VersionOf versionOf) const;
    /// Whether the two batches draw as many quads of one picture in the same way, so that they differ at most where
    /// their quads do. Whether all are opaque or untinted changes the way to draw them, but not the pixels of those
    /// that are so anyway.
    bool drawsAlike(std::size_t index, const DrawList& list, std::size_t other, VersionOf versionOf) const;
    /// Whether the two batches are the same but for what their painted texture shows, and at what version of it
    /// this record's was.
    std::optional<long> repaintedOnly(std::size_t index, const DrawList& list, std::size_t other) const;
    /// The corners of the quads of batch `index`.
    const DrawList::Vertex* vertices(std::size_t index) const { return &_vertices[_batches[index].firstVertex]; }
    /// The box around batch `index`, if it has quads.
    std::optional<Box> bounds(std::size_t index) const;
    /// Whether the list's batches from `begin` on show just what this record does.
    bool matchesAt(const DrawList& list, std::size_t begin, VersionOf versionOf) const;

private:
    /// Whether the two batches are the same but perhaps for the version of their painted texture.
    bool sameButVersion(std::size_t index, const DrawList& list, std::size_t other) const;

    struct Batch {
        /// Weak, so as to keep nothing alive.
        std::weak_ptr<Texture> texture;
        const Texture* address;
        long version;
        Blend blend;
        int firstVertex;
        int vertexCount;
        bool solid;
        bool untinted;
    };

    std::vector<DrawList::Vertex> _vertices;
    std::vector<Batch> _batches;
};

/// Where a list's batches differ from those of another frame.
struct Changes {
    /// In whole pixels of the target and the way up of the list.
    std::vector<Box> boxes;
    /// The share of the target that the boxes cover.
    double share = 0;
    /// How many batches at the bottom are the same.
    std::size_t still = 0;
};

/// Where the list's batches up to `count` differ from `before`. What has not changed is found from the bottom up and
/// from the top down; between them, where as many batches are still there, each pair is compared. A painted texture
/// that was painted again only within boxes since (`repaintedSince`) has changed only where its quads show those.
Changes changesSince(const Record& before, const DrawList& list, std::size_t count, Size listSize, Size pixels,
                     VersionOf versionOf, RepaintedSince repaintedSince);

// The objects on the card (GlObjects.cpp).

struct Program {
    GLuint id = 0;
    GLint projection = 0;
};

/// Makes the buffers that every draw call takes its corners and indices from, and sets the state that stays.
void prepareBuffers();

}  // namespace engine::rendering

namespace engine {

struct Renderer::Context {
    /// Throws std::runtime_error when the shaders do not build.
    Context();

    rendering::Program plain;
    rendering::Program tint;
    rendering::Program fill;
    GLenum pixelFormat;
};

struct Texture::Storage::OnCard {
    /// The objects go with their context, which a texture may outlive.
    std::weak_ptr<const void> context;
    GLuint texture = 0;
    GLuint framebuffer = 0;
    bool opaque = false;
    /// The frame in which the picture came to the card.
    long since = 0;
    /// The pixels while they go to the card a band of rows at a time, what is known of their cover, and how many rows
    /// have.
    std::optional<Image> arriving;
    std::optional<Coverage> coverage;
    int rowsArrived = 0;
    rendering::Shapes shapes;
    /// For a small picture of one colour, that colour, premultiplied, so that it can be drawn as a plain fill.
    std::optional<DrawList::Tint> colour;
    /// For a painted texture: what it was last painted with, and how often.
    rendering::Record painted;
    long version = 0;
    /// Where the last painting was only within boxes, in the units of its list, the version before it.
    std::optional<long> repaintedFrom;
    std::vector<Coverage::Box> repaintedBoxes;

    ~OnCard();
};

/// What lies beneath a modal, kept in an opaque picture of the window (ModalUnderlay.cpp). Each frame draws it again
/// only within the boxes where its batches differ from the last frame's, so that a sparkle or a ticking clock beneath
/// costs its own size. Where much more changes, the picture holds the batches at the bottom that stay the same, and
/// the rest is drawn over it.
struct Renderer::Underlay {
    /// The last frame's underlay.
    rendering::Record before;
    TexturePtr texture;
    /// The picture over the window.
    DrawList blit;
    /// Whether the picture shows all of `before`, and whether it stays as it is while the end is a still one.
    bool showsAll = false;
    bool still = false;
    /// Otherwise, the batches at the bottom that it shows, if any.
    rendering::Record bottom;
    /// Frames in a row in which more has stood still at the bottom than the picture holds.
    int outgrown = 0;
};

}  // namespace engine
