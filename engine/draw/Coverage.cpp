/*
 * Sorts a picture's texels once into tiles that are clear, opaque or mixed, then answers questions
 * about boxes from those tiles without going back to the pixels. The constructor does the whole
 * scan; both queries turn a box in texels into a range of tiles and trim what they find back to
 * that box. Each errs towards drawing: a mixed tile counts as showing in one and as not opaque in
 * the other. A box that reaches outside the picture comes back whole from the first and has no
 * core in the second.
 */
#include "engine/draw/Coverage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/draw/Image.h"

namespace engine {
namespace {

// A texel of alpha 128 sets both flags. A tile with both is mixed, with only the first opaque,
// with only the second clear.
constexpr std::uint8_t kSomeShows = 1;
constexpr std::uint8_t kSomeSeesThrough = 2;
constexpr std::uint8_t kOpaqueAlpha = 255;
/// Cut into boxes, a part must spare at least half of itself: the rasteriser draws a whole quad faster by the pixel
/// than its pieces.
constexpr float kWorthCutting = 0.5f;

// The overlap of two boxes. Boxes that lie apart would give a negative extent, so callers pass
// only tiles that `part` touches.
Coverage::Box cut(Coverage::Box box, const Coverage::Box& to) {
    return {std::max(box.left, to.left), std::max(box.top, to.top), std::min(box.right, to.right),
            std::min(box.bottom, to.bottom)};
}

/// Texels `from` to `to`, exclusive, as far as they lie within `count`: those that a tile's points may sample.
std::pair<int, int> sampledBy(int tile, int count) {
    // Of 20 texels, tile 0 takes 0 to 9, tile 1 takes 7 to 17 and tile 2 takes 15 to 20, so
    // neighbours share two texels at their border.
    return {std::max(0, tile * Coverage::kTile - 1), std::min(count, (tile + 1) * Coverage::kTile + 1)};
}

}  // namespace

// Flags are gathered along each pixel row and then joined down the rows. Sizes round up: 20 texels
// make (20 + 7) / 8 = 3 columns, the last only partly filled. Pixel rows must be packed, four
// bytes to a pixel with alpha last.
Coverage::Coverage(const Image& image)
    : _width(image.width),
      _height(image.height),
      _columns((image.width + kTile - 1) / kTile),
      _rows((image.height + kTile - 1) / kTile),
      _tiles(static_cast<std::size_t>(_columns) * _rows) {
    // Linear filtering blends the two texels nearest a point each way, so a tile's points sample one texel beyond it.
    std::vector<std::uint8_t> rowFlags(static_cast<std::size_t>(_height) * _columns);
    std::vector<std::uint32_t> texels(_width);
    for (int y = 0; y < _height; ++y) {
        std::memcpy(texels.data(), &image.pixels[static_cast<std::size_t>(y) * _width * 4], texels.size() * 4);
        for (int column = 0; column < _columns; ++column) {
            const auto [from, to] = sampledBy(column, _width);
            // Premultiplied, a texel shows unless all of it is nought.
            std::uint32_t any = 0;
            // Starts with every bit set, as texels can only take bits away: the alpha byte stays
            // 255 only if it is 255 in all of them.
            std::uint32_t all = ~0u;
            // Inner tiles take exactly ten texels, and a loop of constant length is easier for a
            // compiler to unroll.
            if (to - from == kTile + 2) {
                for (int x = 0; x < kTile + 2; ++x) {
                    any |= texels[from + x];
                    all &= texels[from + x];
                }
            } else {
                for (int x = from; x < to; ++x) {
                    any |= texels[x];
                    all &= texels[x];
                }
            }
            // Copied back to bytes, alpha is the fourth in memory whatever the machine's byte
            // order.
            std::array<std::uint8_t, 4> bytes{};
            std::memcpy(bytes.data(), &all, 4);
            rowFlags[static_cast<std::size_t>(y) * _columns + column] =
                (any != 0 ? kSomeShows : 0) | (bytes[3] != kOpaqueAlpha ? kSomeSeesThrough : 0);
        }
    }
    // Has to wait until the rows are flagged, since a tile also takes in the first pixel row of
    // the tile beneath it.
    for (int tileRow = 0; tileRow < _rows; ++tileRow) {
        const auto [from, to] = sampledBy(tileRow, _height);
        for (int column = 0; column < _columns; ++column) {
            std::uint8_t flags = 0;
            for (int y = from; y < to; ++y) flags |= rowFlags[static_cast<std::size_t>(y) * _columns + column];
            _tiles[static_cast<std::size_t>(tileRow) * _columns + column] = !(flags & kSomeShows)         ? kClear
                                                                            : !(flags & kSomeSeesThrough) ? kOpaque
                                                                                                          : kMixed;
        }
    }
}

bool Coverage::tilesOf(const Box& part, int& left, int& top, int& right, int& bottom) const {
    constexpr float kSlack = 0.01f;
    // An edge may lie a hair outside through rounding. The clamps below then keep the indices
    // valid, as -0.005 / 8 floors to -1.
    if (part.left < -kSlack || part.top < -kSlack || part.right > _width + kSlack || part.bottom > _height + kSlack ||
        part.area() <= 0) {
        return false;
    }
    // Rounds outwards, so a part from 3 to 20 touches tiles 0 to 3, exclusive.
    left = std::max(0, static_cast<int>(std::floor(part.left / kTile)));
    top = std::max(0, static_cast<int>(std::floor(part.top / kTile)));
    right = std::min(_columns, static_cast<int>(std::ceil(part.right / kTile)));
    bottom = std::min(_rows, static_cast<int>(std::ceil(part.bottom / kTile)));
    return left < right && top < bottom;
}

// An empty result means that nothing shows, whereas `part` alone means that all of it is to be
// drawn.
std::vector<Coverage::Box> Coverage::visibleParts(const Box& part, std::size_t most) const {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    if (!tilesOf(part, left, top, right, bottom)) return {part};

    // Runs of tiles that show, row by row; rows with the same runs make one band.
    std::vector<Box> boxes;
    std::vector<std::pair<int, int>> band;
    std::vector<std::pair<int, int>> runs;
    int bandTop = top;
    const auto closeBand = [&](int end) {
        for (const auto& [from, to] : band) {
            boxes.push_back(cut({static_cast<float>(from * kTile), static_cast<float>(bandTop * kTile),
                                 static_cast<float>(to * kTile), static_cast<float>(end * kTile)},
                                part));
        }
    };
    for (int row = top; row < bottom; ++row) {
        runs.clear();
        for (int column = left; column < right; ++column) {
            if (at(column, row) == kClear) continue;
            // Columns 2, 3 and 5 showing give the runs 2 to 4 and 5 to 6.
            if (!runs.empty() && runs.back().second == column) {
                runs.back().second = column + 1;
            } else {
                runs.emplace_back(column, column + 1);
            }
        }
        // A row where nothing shows has no runs, so it ends the band above and adds no boxes
        // itself.
        if (runs != band) {
            closeBand(row);
            band = runs;
            bandTop = row;
        }
    }
    // The last band has no differing row after it to close it.
    closeBand(bottom);

    if (boxes.empty()) return {};
    // Too many boxes become the one around them all, which may still spare clear margins. It takes
    // in the gaps too, so the area is measured only afterwards.
    if (boxes.size() > most) {
        Box around = boxes.front();
        for (const Box& box : boxes) {
            around = {std::min(around.left, box.left), std::min(around.top, box.top), std::max(around.right, box.right),
                      std::max(around.bottom, box.bottom)};
        }
        boxes = {around};
    }
    float area = 0;
    for (const Box& box : boxes) area += box.area();
    if (area >= kWorthCutting * part.area()) return {part};
    return boxes;
}

Coverage::Box Coverage::opaqueCore(const Box& part) const {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    if (!tilesOf(part, left, top, right, bottom)) return {};

    // The largest rectangle of opaque tiles, by the heights of the opaque columns that stand on each row.
    std::vector<int> heights(right - left, 0);
    // Columns of rising height, whose rectangles can still grow to the right. One is popped at the
    // first column that is no higher.
    std::vector<int> stack;
    int best = 0;
    Box core;
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            int& height = heights[column - left];
            height = at(column, row) == kOpaque ? height + 1 : 0;
        }
        stack.clear();
        // The extra step past the last column has height 0, which pops whatever is left, so
        // rectangles that reach the right edge are measured too.
        for (int index = 0; index <= right - left; ++index) {
            const int height = index < right - left ? heights[index] : 0;
            while (!stack.empty() && heights[stack.back()] >= height) {
                const int tallest = heights[stack.back()];
                stack.pop_back();
                // Heights 1, 3, 2 give 3 * 1 for the second column, then 2 * 2 for the third,
                // which reaches back over the second, then 1 * 3 for the first: the best is 4.
                const int from = stack.empty() ? 0 : stack.back() + 1;
                if (tallest * (index - from) > best) {
                    best = tallest * (index - from);
                    core = {static_cast<float>((left + from) * kTile), static_cast<float>((row + 1 - tallest) * kTile),
                            static_cast<float>((left + index) * kTile), static_cast<float>((row + 1) * kTile)};
                }
            }
            stack.push_back(index);
        }
    }
    if (best == 0) return {};
    return cut(core, part);
}

}  // namespace engine
