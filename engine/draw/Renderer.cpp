#include "engine/draw/Renderer.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/draw/Coverage.h"

namespace engine {
namespace {

/// As many as 16-bit indices can address.
constexpr int kMaxQuadsPerCall = 16384;

enum Attribute : GLuint { kPosition, kUv, kTint };

// `color` has to be the first varying: whichever comes first, Mesa's fast software path multiplies the picture by it.
constexpr const char* kVertexShader = R"(
    uniform mat4 projection;
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 tint;
    varying vec4 color;
    varying vec2 pictureAt;
    void main() {
        gl_Position = projection * vec4(position, 0.0, 1.0);
        pictureAt = uv;
        color = tint;
    })";

constexpr const char* kFragmentHead = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    precision highp sampler2D;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec4 color;
    varying vec2 pictureAt;
    )";
constexpr const char* kPlainShader = "void main() { gl_FragColor = texture2D(picture, pictureAt); }";
constexpr const char* kTintShader = "void main() { gl_FragColor = texture2D(picture, pictureAt) * color; }";
constexpr const char* kFillShader = "void main() { gl_FragColor = color; }";

struct Program {
    GLuint id = 0;
    GLint projection = 0;
};

Program buildProgram(const char* fragmentBody) {
    const GLuint id = glCreateProgram();
    const auto attach = [id](GLenum kind, const std::string& source) {
        const GLuint shader = glCreateShader(kind);
        const char* text = source.c_str();
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(id, shader);
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, kVertexShader);
    attach(GL_FRAGMENT_SHADER, std::string(kFragmentHead) + fragmentBody);
    glBindAttribLocation(id, kPosition, "position");
    glBindAttribLocation(id, kUv, "uv");
    glBindAttribLocation(id, kTint, "tint");
    glLinkProgram(id);

    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the graphics driver refuses the game's shaders");
    return {id, glGetUniformLocation(id, "projection")};
}

GLuint makeTexture(int width, int height, GLenum format, const void* pixels) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    return id;
}

/// Leaves it bound.
GLuint makeFramebuffer(GLuint texture) {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return id;
}

/// Blue first, where the driver can both read and paint such a texture.
GLenum choosePixelFormat() {
    const GLuint texture = makeTexture(1, 1, GL_BGRA_EXT, nullptr);
    const GLuint framebuffer = makeFramebuffer(texture);
    const bool works =
        glGetError() == GL_NO_ERROR && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    return works ? GL_BGRA_EXT : GL_RGBA;
}

/// Of a small picture whose pixels are all the same; none otherwise.
std::optional<DrawList::Tint> colourOf(const Image& image, GLenum format) {
    constexpr std::size_t kMostPixels = 64 * 64;
    const std::vector<std::uint8_t>& pixels = image.pixels;
    if (pixels.size() < 4 || pixels.size() > kMostPixels * 4) return std::nullopt;
    for (std::size_t at = 4; at < pixels.size(); at += 4) {
        if (!std::equal(&pixels[at], &pixels[at] + 4, pixels.begin())) return std::nullopt;
    }
    if (format == GL_RGBA) return DrawList::Tint{pixels[0], pixels[1], pixels[2], pixels[3]};
    return DrawList::Tint{pixels[2], pixels[1], pixels[0], pixels[3]};
}

/// What a quad of `tint` over a picture of `colour` shows, as a tint alone.
DrawList::Tint tintOver(DrawList::Tint tint, DrawList::Tint colour) {
    for (std::size_t channel = 0; channel < tint.size(); ++channel) {
        tint[channel] = static_cast<std::uint8_t>((tint[channel] * colour[channel] + kOpaque / 2) / kOpaque);
    }
    return tint;
}

void putRedFirst(std::vector<std::uint8_t>& pixels) {
    for (std::size_t at = 0; at < pixels.size(); at += 4) std::swap(pixels[at], pixels[at + 2]);
}

void fillQuadIndices() {
    std::vector<GLushort> indices;
    for (int quad = 0; quad < kMaxQuadsPerCall; ++quad) {
        for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * 2, indices.data(), GL_STATIC_DRAW);
}

void pointAtQuad(int quad) {
    using Vertex = DrawList::Vertex;
    const auto at = [quad](std::size_t member) { return reinterpret_cast<void*>(sizeof(Vertex) * 4 * quad + member); };
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, uv)));
    glVertexAttribPointer(kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, tint)));
}

void applyBlend(Blend blend) {
    glEnable(GL_BLEND);
    switch (blend) {
        case Blend::Normal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Additive: return glBlendFunc(GL_ONE, GL_ONE);
        case Blend::Erase: return glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Keep: return glBlendFunc(GL_ZERO, GL_SRC_ALPHA);
    }
}

bool isUprightAndCovers(const DrawList::Vertex* quad, Size size) {
    constexpr float kSlack = 0.4f;
    const Vec2 low = quad[0].position;
    const Vec2 high = quad[3].position;
    return quad[1].position.y == low.y && quad[2].position.x == low.x && low.x <= kSlack && low.y <= kSlack &&
           high.x >= size.width - kSlack && high.y >= size.height - kSlack;
}

double filled = 0;
bool keepsPictures = true;

/// The part of the target that a quad covers: its bounding box cut to the target, or to `within` of it, thinned as
/// much as a turned quad is thinner than its box.
double coveredShare(const DrawList::Vertex* quad, Size size, const std::optional<Coverage::Box>& within) {
    const auto [left, right] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [low, high] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    const double box = static_cast<double>(right - left) * (high - low);
    if (box <= 0) return 0;
    const Coverage::Box target = within.value_or(Coverage::Box{0, 0, size.width, size.height});
    const double cut = std::max(0.f, std::min(right, target.right) - std::max(left, target.left)) *
                       static_cast<double>(std::max(0.f, std::min(high, target.bottom) - std::max(low, target.top)));
    const Vec2 across = quad[1].position - quad[0].position;
    const Vec2 up = quad[2].position - quad[0].position;
    const double area = std::abs(static_cast<double>(across.x) * up.y - static_cast<double>(across.y) * up.x);
    return cut * (area / box) / (static_cast<double>(size.width) * size.height);
}

/// The part of the target that the quads of batches `begin` to `end` cover, cut to `within`.
double coveredShare(const DrawList& list, std::size_t begin, std::size_t end, Size size,
                    const std::optional<Coverage::Box>& within) {
    double share = 0;
    for (std::size_t index = begin; index < end; ++index) {
        const DrawList::Batch& batch = list.batches()[index];
        for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad)
            share += coveredShare(&list.vertices()[quad * 4ul], size, within);
    }
    return share;
}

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

using Box = Coverage::Box;

/// A part of an upright quad, in shares of its sides from its first corner: `left` and `right` along the first side,
/// `top` and `bottom` along the second.
using Share = Box;

bool isUpright(const DrawList::Vertex* quad) {
    return quad[1].position.y == quad[0].position.y && quad[2].position.x == quad[0].position.x &&
           quad[1].position.x != quad[0].position.x && quad[2].position.y != quad[0].position.y &&
           quad[1].uv.y == quad[0].uv.y && quad[2].uv.x == quad[0].uv.x;
}

Box boundsOf(const DrawList::Vertex* quad) {
    const auto [left, right] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [top, bottom] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    return {left, top, right, bottom};
}

Box join(const Box& one, const Box& other) {
    return {std::min(one.left, other.left), std::min(one.top, other.top), std::max(one.right, other.right),
            std::max(one.bottom, other.bottom)};
}

/// The upright box around quads, or nothing for none.
std::optional<Box> boundsOf(const DrawList::Vertex* quads, int vertexCount) {
    std::optional<Box> bounds;
    for (int vertex = 0; vertex < vertexCount; vertex += 4) {
        const Box quad = boundsOf(quads + vertex);
        bounds = bounds ? join(*bounds, quad) : quad;
    }
    return bounds;
}

/// Where two boxes overlap; empty, with no area, where they do not.
Box overlap(const Box& one, const Box& other) {
    return {std::max(one.left, other.left), std::max(one.top, other.top), std::min(one.right, other.right),
            std::min(one.bottom, other.bottom)};
}

bool isEmpty(const Box& box) {
    return box.left >= box.right || box.top >= box.bottom;
}

bool holds(const Box& outer, const Box& inner) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

/// Where `from` runs to `to`, `share` of the way, and just `to` at its end.
float along(float from, float to, float share) {
    return share == 1 ? to : from + share * (to - from);
}

/// The shares of an upright quad's sides that span from `low` to `high`, in whatever units `from` and `to`, the
/// values at its first corner and at the far end of that side, are.
std::pair<float, float> sharesOf(float low, float high, float from, float to) {
    const float one = std::clamp((low - from) / (to - from), 0.f, 1.f);
    const float other = std::clamp((high - from) / (to - from), 0.f, 1.f);
    return std::minmax({one, other});
}

/// The corners of a part of an upright quad.
std::array<DrawList::Vertex, 4> cornersOf(const DrawList::Vertex* quad, const Share& share) {
    const auto at = [quad](float across, float up) {
        return DrawList::Vertex{
            {along(quad[0].position.x, quad[1].position.x, across), along(quad[0].position.y, quad[2].position.y, up)},
            {along(quad[0].uv.x, quad[1].uv.x, across), along(quad[0].uv.y, quad[2].uv.y, up)},
            quad[0].tint};
    };
    return {at(share.left, share.top), at(share.right, share.top), at(share.left, share.bottom),
            at(share.right, share.bottom)};
}

/// The parts of pieces of a large upright quad that lie outside the opaque covers of quads above it. The cover that
/// hides most cuts first, so that what another hides within it leaves no slivers; a cover that hides less than a
/// large share of the window, or would cut the quad into more than `kMostPieces`, is passed over.
std::vector<Share> outsideCovers(std::vector<Share> pieces, const std::vector<Box>& covers,
                                 const DrawList::Vertex* corners, double large) {
    const Box bounds = boundsOf(corners);
    std::vector<Box> hidden;
    for (const Box& cover : covers) {
        const Box over = overlap(cover, bounds);
        if (!isEmpty(over) && over.area() >= large) hidden.push_back(over);
    }
    std::ranges::sort(hidden, std::greater{}, &Box::area);
    const double area = bounds.area();
    for (const Box& over : hidden) {
        const auto [left, right] = sharesOf(over.left, over.right, corners[0].position.x, corners[1].position.x);
        const auto [top, bottom] = sharesOf(over.top, over.bottom, corners[0].position.y, corners[2].position.y);
        std::vector<Share> outside;
        double spared = 0;
        for (const Share& piece : pieces) {
            const Share in = overlap(piece, {left, top, right, bottom});
            if (isEmpty(in)) {
                outside.push_back(piece);
                continue;
            }
            spared += in.area() * area;
            // The rows above and below what is hidden, and the parts beside it between them.
            for (const Share& part :
                 {Share{piece.left, piece.top, piece.right, in.top},
                  Share{piece.left, in.bottom, piece.right, piece.bottom},
                  Share{piece.left, in.top, in.left, in.bottom}, Share{in.right, in.top, piece.right, in.bottom}}) {
                if (!isEmpty(part)) outside.push_back(part);
            }
        }
        if (spared >= large && outside.size() <= kMostPieces) pieces = std::move(outside);
    }
    return pieces;
}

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
    void cover(Image image, std::optional<Coverage> found) {
        if (found) {
            _coverage = std::move(found);
        } else if (image.width * image.height < Coverage::kLargePicture) {
            _coverage.emplace(image);
        } else {
            _finding = std::async(std::launch::async, [image = std::move(image)] { return Coverage(image); });
        }
    }

    /// Of a large upright quad of a picture of `size`.
    const Shape& of(Size size, const DrawList::Vertex* quad);

private:
    std::optional<Coverage> _coverage;
    std::future<Coverage> _finding;
    std::map<std::array<float, 4>, Shape> _known;
};

const Shape& Shapes::of(Size size, const DrawList::Vertex* quad) {
    if (_finding.valid()) _coverage = _finding.get();
    const std::array<float, 4> key{quad[0].uv.x, quad[0].uv.y, quad[3].uv.x, quad[3].uv.y};
    if (const auto known = _known.find(key); known != _known.end()) return known->second;
    // A picture whose part moves across it would otherwise add one every frame.
    constexpr std::size_t kMostKnown = 256;
    if (_known.size() >= kMostKnown) _known.clear();

    Shape& shape = _known[key];
    const Share whole{0, 0, 1, 1};
    shape.visible = {whole};
    if (!_coverage) return shape;
    const auto [left, right] = std::minmax({quad[0].uv.x * size.width, quad[3].uv.x * size.width});
    const auto [top, bottom] = std::minmax({quad[0].uv.y * size.height, quad[3].uv.y * size.height});
    // From texels to shares of the quad's sides.
    const auto toShare = [&](const Box& box) {
        const auto [across, acrossEnd] =
            sharesOf(box.left / size.width, box.right / size.width, quad[0].uv.x, quad[1].uv.x);
        const auto [up, upEnd] = sharesOf(box.top / size.height, box.bottom / size.height, quad[0].uv.y, quad[2].uv.y);
        return Share{across, up, acrossEnd, upEnd};
    };
    const Box part{left, top, right, bottom};
    const std::vector<Box> visible = _coverage->visibleParts(part, kMostPieces);
    if (visible.size() != 1 || visible.front() != part) {
        shape.visible.clear();
        for (const Box& box : visible) shape.visible.push_back(toShare(box));
    }
    if (const Box opaque = _coverage->opaqueCore(part); opaque.area() > 0) shape.opaque = toShare(opaque);
    return shape;
}

/// A copy of what a run of batches shows, to tell whether it has changed since. `versionOf` tells the contents of a
/// painted texture apart.
class Record {
public:
    std::size_t size() const { return _batches.size(); }

    void take(const DrawList& list, std::size_t begin, std::size_t end, const auto& versionOf) {
        _vertices.clear();
        _batches.clear();
        for (std::size_t index = begin; index < end; ++index) {
            const DrawList::Batch& batch = list.batches()[index];
            const auto first = list.vertices().begin() + batch.firstQuad * 4l;
            _batches.push_back({batch.texture, batch.texture.get(), batch.texture ? versionOf(*batch.texture) : 0,
                                batch.blend, static_cast<int>(_vertices.size()), batch.quadCount * 4, batch.solid,
                                batch.untinted});
            _vertices.insert(_vertices.end(), first, first + batch.quadCount * 4l);
        }
    }

    /// Whether this record's batch `index` shows what the list's batch `other` does.
    bool matches(std::size_t index, const DrawList& list, std::size_t other, const auto& versionOf) const {
        const Batch& mine = _batches[index];
        return sameButVersion(index, list, other) &&
               (!mine.address || mine.version == versionOf(*list.batches()[other].texture));
    }

    /// Whether the two batches draw as many quads of one picture in the same way, so that they differ at most where
    /// their quads do. Whether all are opaque or untinted changes the way to draw them, but not the pixels of those
    /// that are so anyway.
    bool drawsAlike(std::size_t index, const DrawList& list, std::size_t other, const auto& versionOf) const {
        const Batch& mine = _batches[index];
        const DrawList::Batch& batch = list.batches()[other];
        // A texture at the address of a dead one is another texture.
        if (mine.address != batch.texture.get() || (mine.address && mine.texture.expired())) return false;
        return mine.vertexCount == batch.quadCount * 4 && mine.blend == batch.blend &&
               (!mine.address || mine.version == versionOf(*batch.texture));
    }

    /// Whether the two batches are the same but for what their painted texture shows, and at what version of it
    /// this record's was.
    std::optional<long> repaintedOnly(std::size_t index, const DrawList& list, std::size_t other) const {
        const Batch& mine = _batches[index];
        if (!mine.address || !sameButVersion(index, list, other)) return std::nullopt;
        return mine.version;
    }

    /// The corners of the quads of batch `index`.
    const DrawList::Vertex* vertices(std::size_t index) const { return &_vertices[_batches[index].firstVertex]; }

    /// The box around batch `index`, if it has quads.
    std::optional<Box> bounds(std::size_t index) const {
        const Batch& batch = _batches[index];
        return boundsOf(&_vertices[batch.firstVertex], batch.vertexCount);
    }

    /// Whether the list's batches from `begin` on show just what this record does.
    bool matchesAt(const DrawList& list, std::size_t begin, const auto& versionOf) const {
        for (std::size_t index = 0; index < size(); ++index) {
            if (!matches(index, list, begin + index, versionOf)) return false;
        }
        return true;
    }

private:
    /// Whether the two batches are the same but perhaps for the version of their painted texture.
    bool sameButVersion(std::size_t index, const DrawList& list, std::size_t other) const {
        const Batch& mine = _batches[index];
        const DrawList::Batch& batch = list.batches()[other];
        // A texture at the address of a dead one is another texture.
        if (mine.address != batch.texture.get() || (mine.address && mine.texture.expired())) return false;
        return mine.vertexCount == batch.quadCount * 4 && mine.blend == batch.blend && mine.solid == batch.solid &&
               mine.untinted == batch.untinted &&
               std::memcmp(&_vertices[mine.firstVertex], &list.vertices()[batch.firstQuad * 4ul],
                           mine.vertexCount * sizeof(DrawList::Vertex)) == 0;
    }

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

/// Where an upright quad shows the given boxes of its painted texture, in the units of the texture's list.
void addShown(const DrawList::Vertex* quad, Size texture, const std::vector<Box>& boxes, std::vector<Box>& to) {
    const Box bounds = boundsOf(quad);
    const auto along = [](float from, float to, float value, float atFrom, float atTo) {
        return atFrom + (value - from) / (to - from) * (atTo - atFrom);
    };
    for (const Box& box : boxes) {
        // The texture keeps its top row first.
        const float xs[] = {
            along(quad[0].uv.x, quad[1].uv.x, box.left / texture.width, quad[0].position.x, quad[1].position.x),
            along(quad[0].uv.x, quad[1].uv.x, box.right / texture.width, quad[0].position.x, quad[1].position.x)};
        const float ys[] = {
            along(quad[0].uv.y, quad[2].uv.y, 1 - box.top / texture.height, quad[0].position.y, quad[2].position.y),
            along(quad[0].uv.y, quad[2].uv.y, 1 - box.bottom / texture.height, quad[0].position.y, quad[2].position.y)};
        const Box shown{std::max(bounds.left, std::min(xs[0], xs[1])), std::max(bounds.top, std::min(ys[0], ys[1])),
                        std::min(bounds.right, std::max(xs[0], xs[1])),
                        std::min(bounds.bottom, std::max(ys[0], ys[1]))};
        if (shown.left < shown.right && shown.top < shown.bottom) to.push_back(shown);
    }
}

/// Where the list's batches up to `count` differ from `before`. What has not changed is found from the bottom up and
/// from the top down; between them, where as many batches are still there, each pair is compared. A painted texture
/// that was painted again only within boxes since (`repaintedSince`) has changed only where its quads show those.
Changes changesSince(const Record& before, const DrawList& list, std::size_t count, Size listSize, Size pixels,
                     const auto& versionOf, const auto& repaintedSince) {
    std::vector<Box> changed;
    const std::size_t most = std::min(count, before.size());
    std::size_t still = 0;
    while (still < most && before.matches(still, list, still, versionOf)) ++still;
    std::size_t stillAtTop = 0;
    while (stillAtTop < most - still &&
           before.matches(before.size() - 1 - stillAtTop, list, count - 1 - stillAtTop, versionOf)) {
        ++stillAtTop;
    }
    const auto add = [&](const std::optional<Box>& box) {
        if (box) changed.push_back(*box);
    };
    const auto now = [&](std::size_t index) {
        const DrawList::Batch& batch = list.batches()[index];
        return boundsOf(&list.vertices()[batch.firstQuad * 4ul], batch.quadCount * 4);
    };
    const bool paired = before.size() == count;
    for (std::size_t index = still; index < before.size() - stillAtTop; ++index) {
        if (paired && before.drawsAlike(index, list, index, versionOf)) {
            // Quad by quad, since one batch may hold a sparkle here and a clock there.
            const DrawList::Vertex* mine = before.vertices(index);
            const DrawList::Vertex* theirs = &list.vertices()[list.batches()[index].firstQuad * 4ul];
            for (int vertex = 0; vertex < list.batches()[index].quadCount * 4; vertex += 4) {
                if (std::memcmp(mine + vertex, theirs + vertex, 4 * sizeof(DrawList::Vertex)) == 0) continue;
                add(boundsOf(mine + vertex));
                add(boundsOf(theirs + vertex));
            }
            continue;
        }
        if (paired) {
            const DrawList::Batch& batch = list.batches()[index];
            const std::optional<long> version = before.repaintedOnly(index, list, index);
            const std::vector<Box>* repainted = version ? repaintedSince(*batch.texture, *version) : nullptr;
            if (repainted) {
                for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
                    const DrawList::Vertex* corners = &list.vertices()[quad * 4ul];
                    if (isUpright(corners)) {
                        addShown(corners, batch.texture->size(), *repainted, changed);
                    } else {
                        add(boundsOf(corners));
                    }
                }
                continue;
            }
        }
        add(before.bounds(index));
        if (paired) add(now(index));
    }
    if (!paired) {
        for (std::size_t index = still; index < count - stillAtTop; ++index) add(now(index));
    }

    // In whole pixels, cut to the target, with room for filtered edges, and a few.
    const float across = pixels.width / listSize.width;
    const float up = pixels.height / listSize.height;
    std::vector<Box> boxes;
    for (const Box& box : changed) {
        const Box inPixels{std::max(0.f, std::floor(box.left * across) - kChangedMargin),
                           std::max(0.f, std::floor(box.top * up) - kChangedMargin),
                           std::min(pixels.width, std::ceil(box.right * across) + kChangedMargin),
                           std::min(pixels.height, std::ceil(box.bottom * up) + kChangedMargin)};
        if (inPixels.left < inPixels.right && inPixels.top < inPixels.bottom) boxes.push_back(inPixels);
    }
    if (boxes.size() > kMostBoxesToSort) {
        for (std::size_t index = 1; index < boxes.size(); ++index) boxes.front() = join(boxes.front(), boxes[index]);
        boxes.resize(1);
    }
    // The two boxes that would add least to the area when joined are joined, for as long as that adds nothing or
    // there are too many.
    while (boxes.size() > 1) {
        std::pair<std::size_t, std::size_t> best;
        float least = std::numeric_limits<float>::max();
        for (std::size_t one = 0; one < boxes.size(); ++one) {
            for (std::size_t other = one + 1; other < boxes.size(); ++other) {
                const float added = join(boxes[one], boxes[other]).area() - boxes[one].area() - boxes[other].area();
                if (added < least) {
                    least = added;
                    best = {one, other};
                }
            }
        }
        if (least > 0 && boxes.size() <= kMostChangedBoxes) break;
        boxes[best.first] = join(boxes[best.first], boxes[best.second]);
        boxes.erase(boxes.begin() + static_cast<long>(best.second));
    }
    double area = 0;
    for (const Box& box : boxes) area += box.area();
    return {std::move(boxes), area / (pixels.width * pixels.height), still};
}

}  // namespace

struct Renderer::Context {
    Program plain = buildProgram(kPlainShader);
    Program tint = buildProgram(kTintShader);
    Program fill = buildProgram(kFillShader);
    GLenum pixelFormat = choosePixelFormat();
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
    Shapes shapes;
    /// For a small picture of one colour, that colour, premultiplied, so that it can be drawn as a plain fill.
    std::optional<DrawList::Tint> colour;
    /// For a painted texture: what it was last painted with, and how often.
    Record painted;
    long version = 0;
    /// Where the last painting was only within boxes, in the units of its list, the version before it.
    std::optional<long> repaintedFrom;
    std::vector<Coverage::Box> repaintedBoxes;

    ~OnCard() {
        if (context.expired()) return;
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
    }
};

/// What lies beneath a modal, kept in an opaque picture of the window. Each frame draws it again only within the
/// boxes where its batches differ from the last frame's, so that a sparkle or a ticking clock beneath costs its own
/// size. Where much more changes, the picture holds the batches at the bottom that stay the same, and the rest is
/// drawn over it.
struct Renderer::Underlay {
    /// The last frame's underlay.
    Record before;
    TexturePtr texture;
    /// The picture over the window.
    DrawList blit;
    /// Whether the picture shows all of `before`, and whether it stays as it is while the end is a still one.
    bool showsAll = false;
    bool still = false;
    /// Otherwise, the batches at the bottom that it shows, if any.
    Record bottom;
    /// Frames in a row in which more has stood still at the bottom than the picture holds.
    int outgrown = 0;
};

Renderer::Renderer() : _context(std::make_shared<Context>()) {
    std::array<GLuint, 2> buffers{};
    glGenBuffers(2, buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    fillQuadIndices();
    for (const GLuint attribute : {kPosition, kUv, kTint}) glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
    warmUp();
}

/// The driver builds a program for each way of drawing the first time it is used, which stalls that frame: the ways
/// that the game's screens use are tried out here, into the window and into a texture.
void Renderer::warmUp() {
    enum Look { kPlain, kTinted, kFill };
    enum Cover { kCovering, kBlended, kErasing, kKeeping };
    struct Way {
        Look look;
        Cover cover;
        bool intoTexture;
        /// Whether the picture's sides are powers of two.
        bool wide;
        bool high;
    };
    static constexpr std::array kWays{
        Way{kPlain, kCovering, false, false, false},
        Way{kPlain, kBlended, false, false, false},
        Way{kPlain, kBlended, false, true, true},
        Way{kPlain, kBlended, false, true, false},
        Way{kTinted, kBlended, false, false, false},
        Way{kTinted, kBlended, false, false, true},
        Way{kTinted, kBlended, false, true, false},
        Way{kFill, kCovering, false},
        Way{kFill, kBlended, false},
        Way{kPlain, kCovering, true, false, false},
        Way{kPlain, kBlended, true, false, false},
        Way{kPlain, kBlended, true, true, true},
        Way{kPlain, kErasing, true, false, false},
        Way{kPlain, kKeeping, true, false, false},
        Way{kTinted, kBlended, true, false, false},
        Way{kFill, kCovering, true},
        Way{kFill, kBlended, true},
    };
    constexpr Size kTarget{4, 4};
    const TexturePtr target = Texture::forPainting(kTarget);
    const GLuint framebuffer = upload(*target).framebuffer;
    for (const Way& way : kWays) {
        Image image{way.wide ? 2 : 3, way.high ? 2 : 3, {}};
        // Two colours, or it would be drawn as a fill.
        for (int pixel = 0; pixel < image.width * image.height; ++pixel) {
            const auto alpha = static_cast<std::uint8_t>(way.cover == kCovering ? kOpaque : 128);
            image.pixels.insert(image.pixels.end(), {static_cast<std::uint8_t>(pixel % 2 * 100), 0, 0, alpha});
        }
        const TexturePtr picture = way.look == kFill ? nullptr : Texture::fromImage(std::move(image));
        const Blend blend = way.cover == kErasing ? Blend::Erase : way.cover == kKeeping ? Blend::Keep : Blend::Normal;
        const float opacity = way.look == kFill && way.cover != kCovering ? 0.5f : 1;
        DrawList list;
        list.addQuad(picture, {0, 0, 1, 1}, {0, 0, 1, 1}, {},
                     DrawList::tintOf(way.look == kTinted ? Color{200, 200, 200} : kWhite, opacity), blend);
        glBindFramebuffer(GL_FRAMEBUFFER, way.intoTexture ? framebuffer : 0);
        glViewport(0, 0, static_cast<int>(kTarget.width), static_cast<int>(kTarget.height));
        submit(list, kTarget, kTarget, way.intoTexture);
        glFinish();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _drawCalls = 0;
}

Renderer::~Renderer() = default;

int Renderer::draw(const DrawList& recorded, Size listSize, const Rect& viewport) {
    _drawCalls = 0;
    ++_frames;
    repaintTexturesOf(recorded);
    const DrawList& list = leaveOutUnseen(recorded, listSize, viewport.size);
    const std::size_t kept = keepUnderlay(list, listSize, viewport.size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(static_cast<int>(viewport.minX()), static_cast<int>(viewport.minY()),
               static_cast<int>(viewport.size.width), static_cast<int>(viewport.size.height));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (kept > 0) submit(uncoveredUnderlay(recorded, listSize, viewport.size), listSize, viewport.size, false);
    submit(list, listSize, viewport.size, false, kept);
    // Pictures that have decoded but are not drawn yet, such as those of a pop-up held back for them, go to the card
    // a band of rows at a time between frames, so that no frame takes them whole.
    const auto until = std::chrono::steady_clock::now() + kUploadAhead;
    while (std::chrono::steady_clock::now() < until) {
        Texture* early = Texture::decodedButNotDrawn();
        if (!early) break;
        upload(*early, until);
    }
    Texture::trimMemory();
    return _drawCalls;
}

/// A large quad is drawn only over the parts of its picture that show, and nothing is drawn that a later opaque quad
/// hides: each pixel comes out as it would have. Returns `list` itself where nothing is left out.
const DrawList& Renderer::leaveOutUnseen(const DrawList& list, Size listSize, Size pixels) {
    // The last frame's copy lets go of its textures.
    _seen.clear();
    if (!keepsPictures) return list;
    const double large = kLargeShare * listSize.width * listSize.height;
    // A pixel's width, by which a cover shrinks so that its edges stay within the quad that covers.
    const float pixel = std::max(listSize.width / pixels.width, listSize.height / pixels.height);
    const std::vector<DrawList::Vertex>& vertices = list.vertices();

    // From the top down: the opaque parts of the large quads seen so far, and what is to be drawn of each quad.
    std::vector<Box> covers;
    _cuts.assign(vertices.size() / 4, {-1, 0});
    _pieces.clear();
    bool changes = false;
    for (std::size_t index = list.batches().size(); index-- > 0;) {
        const DrawList::Batch& batch = list.batches()[index];
        const bool usual = batch.blend == Blend::Normal;
        const bool painted = batch.texture && batch.texture->_storage->painting;
        for (int quad = batch.firstQuad + batch.quadCount; quad-- > batch.firstQuad;) {
            const DrawList::Vertex* corners = &vertices[quad * 4ul];
            const Box bounds = boundsOf(corners);
            if (std::any_of(covers.begin(), covers.end(), [&](const Box& cover) { return holds(cover, bounds); })) {
                _cuts[quad] = {0, 0};
                changes = true;
                continue;
            }
            if (!usual || painted || !isUpright(corners) || bounds.area() < large) continue;

            const Share whole{0, 0, 1, 1};
            std::vector<Share> visible{whole};
            if (batch.texture) {
                auto& onCard = upload(*batch.texture);
                // What shows of a picture is known from the frame after the one that brought it to the card, which
                // keeps the frames of a run the same whenever the finding ends.
                if (onCard.since == _frames) continue;
                visible = onCard.shapes.of(batch.texture->size(), corners).visible;
            }
            // Blending costs what lies beneath a cover as much as what shows. An opaque quad is left whole: it costs
            // less, and one that fills the window hides all beneath it.
            if (!isOpaque(batch)) visible = outsideCovers(std::move(visible), covers, corners, large);
            if (visible.size() != 1 || visible.front() != whole) {
                _cuts[quad] = {static_cast<int>(_pieces.size()), static_cast<int>(visible.size())};
                _pieces.insert(_pieces.end(), visible.begin(), visible.end());
                changes = true;
            }
            if (const std::optional<Box> cover = opaqueCoreOf(batch, corners, pixel);
                cover && covers.size() < kMostCovers && cover->area() >= large) {
                covers.push_back(*cover);
            }
        }
    }
    if (!changes) return list;

    for (std::size_t index = 0; index < list.batches().size(); ++index) {
        if (index == list.underlayBatches()) _seen.markUnderlay(list.underlayIsStill());
        const DrawList::Batch& batch = list.batches()[index];
        for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            const DrawList::Vertex* corners = &vertices[quad * 4ul];
            const auto [first, count] = _cuts[quad];
            if (first < 0) {
                _seen.addCorners(batch.texture, batch.blend, {corners[0], corners[1], corners[2], corners[3]});
                continue;
            }
            for (int piece = first; piece < first + count; ++piece) {
                _seen.addCorners(batch.texture, batch.blend, cornersOf(corners, _pieces[piece]));
            }
        }
    }
    if (list.underlayBatches() == list.batches().size()) _seen.markUnderlay(list.underlayIsStill());
    return _seen;
}

/// The kept picture of the underlay without what the large opaque quads drawn over it hide, which the window would
/// only take to overwrite it. Returns the picture's own list where they hide none of it. The covers are found in the
/// frame as recorded, whole: a quad cut around another's cover is still opaque all over its own, with that one's.
const DrawList& Renderer::uncoveredUnderlay(const DrawList& recorded, Size listSize, Size pixels) {
    const DrawList& blit = _underlay->blit;
    const double large = kLargeShare * listSize.width * listSize.height;
    const float pixel = std::max(listSize.width / pixels.width, listSize.height / pixels.height);
    const float across = pixels.width / listSize.width;
    const float up = pixels.height / listSize.height;
    std::vector<Box> covers;
    for (std::size_t index = recorded.underlayBatches(); index < recorded.batches().size(); ++index) {
        const DrawList::Batch& batch = recorded.batches()[index];
        for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            const DrawList::Vertex* corners = &recorded.vertices()[quad * 4ul];
            if (boundsOf(corners).area() < large) continue;
            const std::optional<Box> cover = opaqueCoreOf(batch, corners, pixel);
            if (!cover || cover->area() < large ||
                std::any_of(covers.begin(), covers.end(), [&](const Box& other) { return holds(other, *cover); })) {
                continue;
            }
            std::erase_if(covers, [&](const Box& other) { return holds(*cover, other); });
            // In whole pixels, so that each piece of the picture is copied texel for texel, as it is whole.
            covers.push_back({std::ceil(cover->left * across) / across, std::ceil(cover->top * up) / up,
                              std::floor(cover->right * across) / across, std::floor(cover->bottom * up) / up});
        }
    }
    const Share whole{0, 0, 1, 1};
    const DrawList::Vertex* corners = blit.vertices().data();
    const std::vector<Share> pieces = outsideCovers({whole}, covers, corners, large);
    if (pieces.size() == 1 && pieces.front() == whole) return blit;
    const DrawList::Batch& picture = blit.batches().front();
    _uncovered.clear();
    for (const Share& piece : pieces) _uncovered.addCorners(picture.texture, picture.blend, cornersOf(corners, piece));
    return _uncovered;
}

/// The box within which a quad is opaque all over, by a pixel's width within its edges, if it is known.
std::optional<Box> Renderer::opaqueCoreOf(const DrawList::Batch& batch, const DrawList::Vertex* corners, float pixel) {
    if (batch.blend != Blend::Normal || !isUpright(corners) ||
        !std::all_of(corners, corners + 4, [](const auto& each) { return each.tint[3] == kOpaque; })) {
        return std::nullopt;
    }
    Share opaque{0, 0, 1, 1};
    if (batch.texture) {
        if (batch.texture->_storage->painting) return std::nullopt;
        auto& onCard = upload(*batch.texture);
        if (!onCard.opaque) {
            // As where large quads are cut, from the frame after the one that brought the picture to the card.
            if (onCard.since == _frames) return std::nullopt;
            opaque = onCard.shapes.of(batch.texture->size(), corners).opaque;
        }
    }
    const std::array<DrawList::Vertex, 4> core = cornersOf(corners, opaque);
    const Box cover = boundsOf(core.data());
    const Box inner{cover.left + pixel, cover.top + pixel, cover.right - pixel, cover.bottom - pixel};
    if (inner.left >= inner.right || inner.top >= inner.bottom) return std::nullopt;
    return inner;
}

/// Gathers into `_within` what of the list's batches up to `count` is to be drawn again within a box in pixels (see
/// `changesSince`): the quads that reach into it, from the topmost one that is opaque all over it. Sets `_clip` to the
/// box in the list's units.
void Renderer::gatherWithin(const Box& box, const DrawList& list, std::size_t count, Size listSize, Size pixels) {
    const float across = pixels.width / listSize.width;
    const float up = pixels.height / listSize.height;
    const Box clip{box.left / across, box.top / up, box.right / across, box.bottom / up};
    _clip = clip;
    const auto reaches = [&clip](const Box& bounds) {
        return bounds.right >= clip.left && bounds.left <= clip.right && bounds.bottom >= clip.top &&
               bounds.top <= clip.bottom;
    };
    std::pair<std::size_t, int> first{0, 0};
    const float pixel = 1 / std::min(across, up);
    bool covered = false;
    for (std::size_t index = count; index-- > 0 && !covered;) {
        const DrawList::Batch& batch = list.batches()[index];
        for (int quad = batch.firstQuad + batch.quadCount; quad-- > batch.firstQuad && !covered;) {
            const DrawList::Vertex* corners = &list.vertices()[quad * 4ul];
            const Box bounds = boundsOf(corners);
            if (bounds.area() < clip.area() || !reaches(bounds)) continue;
            const std::optional<Box> cover = opaqueCoreOf(batch, corners, pixel);
            covered = cover && holds(*cover, clip);
            if (covered) first = {index, quad};
        }
    }
    // Only the quads that reach into the box, since each call costs the driver time of its own.
    _within.clear();
    for (std::size_t index = first.first; index < count; ++index) {
        const DrawList::Batch& batch = list.batches()[index];
        for (int quad = std::max(batch.firstQuad, index == first.first ? first.second : 0);
             quad < batch.firstQuad + batch.quadCount; ++quad) {
            const DrawList::Vertex* corners = &list.vertices()[quad * 4ul];
            if (!reaches(boundsOf(corners))) continue;
            _within.addCorners(batch.texture, batch.blend, {corners[0], corners[1], corners[2], corners[3]});
        }
    }
}

/// Draws the list's batches up to `count` again within each box of the bound target.
void Renderer::redrawWithin(const std::vector<Box>& boxes, const DrawList& list, std::size_t count, Size listSize,
                            Size pixels, bool upsideDown) {
    glEnable(GL_SCISSOR_TEST);
    for (const Box& box : boxes) {
        const float bottom = upsideDown ? pixels.height - box.bottom : box.top;
        glScissor(static_cast<int>(box.left), static_cast<int>(bottom), static_cast<int>(box.right - box.left),
                  static_cast<int>(box.bottom - box.top));
        glClear(GL_COLOR_BUFFER_BIT);
        gatherWithin(box, list, count, listSize, pixels);
        submit(_within, listSize, pixels, upsideDown);
    }
    _clip.reset();
    glDisable(GL_SCISSOR_TEST);
}

/// The share of the target that drawing the boxes again would fill.
double Renderer::shareWithin(const std::vector<Box>& boxes, const DrawList& list, std::size_t count, Size listSize,
                             Size pixels) {
    double share = 0;
    for (const Box& box : boxes) {
        gatherWithin(box, list, count, listSize, pixels);
        share += coveredShare(_within, 0, _within.batches().size(), listSize, _clip);
    }
    _clip.reset();
    return share;
}

/// Brings the picture of the underlay up to date, and tells how many of its batches it stands for.
std::size_t Renderer::keepUnderlay(const DrawList& list, Size listSize, Size pixels) {
    const std::size_t count = list.underlayBatches();
    if (!keepsPictures || count == 0 || firstVisibleBatch(list, listSize, 0, list.batches().size()) >= count) {
        _underlay.reset();
        return 0;
    }
    if (!_underlay) _underlay = std::make_unique<Underlay>();
    Underlay& underlay = *_underlay;
    const bool sized = underlay.texture && underlay.texture->size() == pixels;
    const bool still = list.underlayIsStill();
    if (still && underlay.still && underlay.showsAll && sized) return count;
    underlay.still = still;
    const Changes changes = changesSince(underlay.before, list, count, listSize, pixels, versionOf, repaintedSince);
    // Whether the picture shows all of the last frame's underlay, which is still at the bottom of this one's.
    const std::size_t shown = underlay.before.size();
    const bool beneath = underlay.showsAll && sized && changes.still == shown;
    underlay.before.take(list, 0, count, versionOf);
    // A still end takes the picture whole, however much has changed. Where much has, what lies over the rest of each
    // box may still cost less to draw again than all above what stood still.
    bool all = still || changes.share <= kMostChangedShare;
    if (!all && underlay.showsAll && sized) {
        all = shareWithin(changes.boxes, list, count, listSize, pixels) <
              coveredShare(list, changes.still, count, listSize, std::nullopt);
    }
    if (all) underlay.outgrown = 0;
    if (all && underlay.showsAll && sized && changes.boxes.empty()) return count;

    // What stands still at the bottom while much else changes is painted anew when some of it has moved, or when
    // more has stood still for a while than it holds.
    std::size_t bottom = 0;
    if (!all && beneath) {
        underlay.showsAll = false;
        underlay.outgrown = 0;
        underlay.bottom.take(list, 0, shown, versionOf);
        return shown;
    }
    if (!all) {
        const bool outgrown = changes.still > underlay.bottom.size();
        underlay.outgrown = outgrown ? underlay.outgrown + 1 : 0;
        const bool holds = !underlay.showsAll && sized && underlay.bottom.size() > 0 &&
                           underlay.bottom.size() <= count && underlay.bottom.matchesAt(list, 0, versionOf);
        if (holds && underlay.outgrown <= kFramesToGrow) return underlay.bottom.size();
        underlay.outgrown = 0;
        underlay.bottom = {};
        underlay.showsAll = false;
        if (changes.still == 0) return 0;
        bottom = changes.still;
        underlay.bottom.take(list, 0, bottom, versionOf);
    }

    if (!sized) {
        underlay.texture = Texture::forPainting(pixels);
        underlay.blit.clear();
        underlay.blit.addQuad(underlay.texture, {0, pixels.height, pixels.width, -pixels.height}, {{}, listSize}, {},
                              DrawList::tintOf(kWhite, 1));
    }
    auto& onCard = upload(*underlay.texture);
    // Drawn over opaque black, as the window is, so that it can be copied without blending.
    onCard.opaque = true;
    glBindFramebuffer(GL_FRAMEBUFFER, onCard.framebuffer);
    glViewport(0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    glClearColor(0, 0, 0, 1);
    // The right way up, since a picture drawn upside down would round the edges of quads to other rows.
    if (still && beneath) {
        // What a still end adds to the underlay is drawn over it as it stands.
        submit(list, listSize, pixels, false, shown, count);
        return count;
    }
    if (all && underlay.showsAll && sized && (!still || changes.share <= kMostChangedShare)) {
        redrawWithin(changes.boxes, list, count, listSize, pixels, false);
        return count;
    }
    glClear(GL_COLOR_BUFFER_BIT);
    submit(list, listSize, pixels, false, 0, all ? count : bottom);
    underlay.showsAll = all;
    if (all) underlay.bottom = {};
    return all ? count : bottom;
}

Image Renderer::readPixels(const Rect& viewport) const {
    Image image{static_cast<int>(viewport.size.width), static_cast<int>(viewport.size.height), {}};
    const std::ptrdiff_t row = image.width * 4l;
    image.pixels.resize(row * image.height);
    glReadPixels(static_cast<int>(viewport.minX()), static_cast<int>(viewport.minY()), image.width, image.height,
                 GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (int y = 0; y < image.height / 2; ++y) {
        const auto upper = image.pixels.begin() + y * row;
        std::swap_ranges(upper, upper + row, image.pixels.end() - (y + 1) * row);
    }
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = kOpaque;
    return image;
}

Texture::Storage::OnCard& Renderer::upload(Texture& texture,
                                           std::optional<std::chrono::steady_clock::time_point> until) {
    Texture::Storage& storage = *texture._storage;
    if (storage.onCard && !storage.onCard->context.expired()) {
        if (storage.onCard->arriving) arrive(texture, until);
        return *storage.onCard;
    }

    storage.onCard = std::make_shared<Texture::Storage::OnCard>();
    auto& onCard = *storage.onCard;
    onCard.context = _context;
    onCard.since = _frames;
    const GLenum format = _context->pixelFormat;
    if (storage.painting) {
        onCard.texture = makeTexture(texture._width, texture._height, format, nullptr);
        onCard.framebuffer = makeFramebuffer(onCard.texture);
        storage.paintingIsNew = true;
    } else if (PreparedPixels pixels = storage.takePixels(); !pixels.image.pixels.empty()) {
        if (format == GL_RGBA) putRedFirst(pixels.image.pixels);
        pixels.room.reset();
        onCard.texture = makeTexture(pixels.image.width, pixels.image.height, format, nullptr);
        onCard.opaque = pixels.opaque;
        onCard.colour = colourOf(pixels.image, format);
        onCard.arriving = std::move(pixels.image);
        onCard.coverage = std::move(pixels.coverage);
        storage.arriving = true;
        arrive(texture, until);
    } else {
        onCard.texture = makeTexture(1, 1, format, "\0\0\0\0");
    }
    return onCard;
}

void Renderer::arrive(Texture& texture, std::optional<std::chrono::steady_clock::time_point> until) {
    Texture::Storage::OnCard& onCard = *texture._storage->onCard;
    const Image& image = *onCard.arriving;
    const std::size_t row = 4ul * image.width;
    glBindTexture(GL_TEXTURE_2D, onCard.texture);
    do {
        const int rows = std::min(kRowsAtOnce, image.height - onCard.rowsArrived);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, onCard.rowsArrived, image.width, rows, _context->pixelFormat,
                        GL_UNSIGNED_BYTE, &image.pixels[row * onCard.rowsArrived]);
        onCard.rowsArrived += rows;
    } while (onCard.rowsArrived < image.height && (!until || std::chrono::steady_clock::now() < *until));
    if (onCard.rowsArrived < image.height) return;
    onCard.since = _frames;
    if (!onCard.opaque) onCard.shapes.cover(std::move(*onCard.arriving), std::exchange(onCard.coverage, {}));
    onCard.arriving.reset();
    texture._storage->arriving = false;
}

void Renderer::repaintTexturesOf(const DrawList& list) {
    // Whatever is still missing decodes side by side.
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.texture) batch.texture->expect();
    }
    for (const DrawList::Batch& batch : list.batches()) {
        if (!batch.texture || !batch.texture->_storage->painting) continue;
        Texture& texture = *batch.texture;
        auto& onCard = upload(texture);
        if (!std::exchange(texture._storage->paintingIsNew, false)) continue;

        const DrawList& painting = *texture._storage->painting;
        repaintTexturesOf(painting);
        const std::size_t count = painting.batches().size();
        const bool same = onCard.painted.size() == count && onCard.painted.matchesAt(painting, 0, versionOf);
        if (same && keepsPictures && onCard.version > 0) continue;
        // Where little has changed, only that is painted again.
        const bool whole = !keepsPictures || onCard.version == 0;
        const auto [boxes, share, still] =
            changesSince(onCard.painted, painting, count, texture.size(), texture.size(), versionOf, repaintedSince);
        onCard.painted.take(painting, 0, count, versionOf);
        const bool within = !whole && share <= kMostChangedShare;
        onCard.repaintedFrom = within ? std::optional(onCard.version) : std::nullopt;
        onCard.repaintedBoxes = within ? boxes : std::vector<Box>{};
        ++onCard.version;
        glBindFramebuffer(GL_FRAMEBUFFER, onCard.framebuffer);
        glViewport(0, 0, texture._width, texture._height);
        glClearColor(0, 0, 0, 0);
        // Pictures keep their top row first, and so must a painted one.
        if (within) {
            redrawWithin(boxes, painting, count, texture.size(), texture.size(), true);
        } else {
            glClear(GL_COLOR_BUFFER_BIT);
            submit(painting, texture.size(), texture.size(), true);
        }
    }
}

const std::vector<Box>* Renderer::repaintedSince(const Texture& texture, long version) {
    const auto& onCard = texture._storage->onCard;
    if (!texture._storage->painting || !onCard || onCard->repaintedFrom != version || onCard->version != version + 1) {
        return nullptr;
    }
    return &onCard->repaintedBoxes;
}

bool Renderer::isOpaque(const DrawList::Batch& batch) {
    return batch.solid && batch.blend == Blend::Normal && (!batch.texture || upload(*batch.texture).opaque);
}

long Renderer::versionOf(const Texture& texture) {
    const auto& onCard = texture._storage->onCard;
    return texture._storage->painting && onCard ? onCard->version : 0;
}

/// Nothing under an opaque picture that fills the target needs drawing.
std::size_t Renderer::firstVisibleBatch(const DrawList& list, Size listSize, std::size_t begin, std::size_t end) {
    for (std::size_t index = end; index-- > begin;) {
        const DrawList::Batch& batch = list.batches()[index];
        if (isUprightAndCovers(&list.vertices()[batch.firstQuad * 4ul], listSize) && isOpaque(batch)) {
            return index;
        }
    }
    return begin;
}

double Renderer::pixelsFilled() {
    return filled;
}

void Renderer::setKeepsPictures(bool keeps) {
    keepsPictures = keeps;
}

void Renderer::submit(const DrawList& list, Size listSize, Size targetSize, bool upsideDown, std::size_t begin,
                      std::size_t end) {
    end = std::min(end, list.batches().size());
    begin = firstVisibleBatch(list, listSize, begin, end);
    // A picture of one colour costs no more than a plain fill of it.
    const std::vector<DrawList::Vertex>* vertices = &list.vertices();
    const auto isPlain = [this](const DrawList::Batch& batch) {
        return batch.texture && upload(*batch.texture).colour.has_value();
    };
    if (std::any_of(list.batches().begin() + static_cast<long>(begin), list.batches().begin() + static_cast<long>(end),
                    isPlain)) {
        _plainVertices = list.vertices();
        for (std::size_t index = begin; index < end; ++index) {
            const DrawList::Batch& batch = list.batches()[index];
            if (!isPlain(batch)) continue;
            const DrawList::Tint colour = *upload(*batch.texture).colour;
            for (int vertex = batch.firstQuad * 4; vertex < (batch.firstQuad + batch.quadCount) * 4; ++vertex) {
                _plainVertices[vertex].tint = tintOver(_plainVertices[vertex].tint, colour);
            }
        }
        vertices = &_plainVertices;
    }
    glBufferData(GL_ARRAY_BUFFER, std::ssize(*vertices) * static_cast<long>(sizeof(DrawList::Vertex)), vertices->data(),
                 GL_STREAM_DRAW);

    const float top = upsideDown ? 0 : listSize.height;
    const glm::mat4 projection = glm::ortho(0.f, listSize.width, listSize.height - top, top);
    for (const Program& program : {_context->plain, _context->tint, _context->fill}) {
        glUseProgram(program.id);
        glUniformMatrix4fv(program.projection, 1, GL_FALSE, &projection[0][0]);
    }

    for (std::size_t index = begin; index < end; ++index) {
        const DrawList::Batch& batch = list.batches()[index];
        const bool plain = !batch.texture || isPlain(batch);
        glUseProgram((plain ? _context->fill : batch.untinted ? _context->plain : _context->tint).id);
        if (!plain) glBindTexture(GL_TEXTURE_2D, upload(*batch.texture).texture);
        isOpaque(batch) ? glDisable(GL_BLEND) : applyBlend(batch.blend);
        double share = 0;
        for (int quad = 0; quad < batch.quadCount; ++quad)
            share += coveredShare(&list.vertices()[(batch.firstQuad + quad) * 4ul], listSize, _clip);
        filled += share * targetSize.width * targetSize.height;
        for (int done = 0; done < batch.quadCount; done += kMaxQuadsPerCall) {
            pointAtQuad(batch.firstQuad + done);
            glDrawElements(GL_TRIANGLES, std::min(batch.quadCount - done, kMaxQuadsPerCall) * 6, GL_UNSIGNED_SHORT,
                           nullptr);
            ++_drawCalls;
        }
    }
}

}  // namespace engine
