#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct Image;

/// Which parts of a picture are clear and which opaque, in square tiles, as filtering sees them: a clear tile is one
/// that every point in it samples as clear, and so for opaque. That is enough to draw a large quad over only the part
/// of its picture that shows, and to leave out what an opaque picture hides.
class Coverage {
public:
    /// Texels along a tile's side.
    static constexpr int kTile = 8;
    /// Pixels in a picture large enough that sorting it would stall a frame, which is done elsewhere.
    static constexpr int kLargePicture = 256 * 256;

    /// A part of the picture in texels, from its top left.
    struct Box {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;

        float area() const { return (right - left) * (bottom - top); }
        bool operator==(const Box&) const = default;
    };

    explicit Coverage(const Image& image);

    /// Boxes apart from one another, together within `part`, outside which every point of `part` samples as clear:
    /// `part` alone when cutting it would spare little, or more than `most` boxes would be needed.
    std::vector<Box> visibleParts(const Box& part, std::size_t most) const;
    /// The largest box within `part` in which every point samples as opaque; empty where there is none.
    Box opaqueCore(const Box& part) const;

private:
    enum Kind : std::uint8_t { kClear, kOpaque, kMixed };

    Kind at(int column, int row) const { return _tiles[row * static_cast<std::size_t>(_columns) + column]; }
    /// The tiles that `part` touches, or false when it reaches outside the picture.
    bool tilesOf(const Box& part, int& left, int& top, int& right, int& bottom) const;

    int _width;
    int _height;
    int _columns;
    int _rows;
    std::vector<Kind> _tiles;
};

}  // namespace engine
