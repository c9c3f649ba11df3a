// Boxes and upright quads, as the renderer measures and cuts them: the box around quads, the part of a target that
// they cover, and the pieces of a large quad that remain once the opaque quads above it have hidden the rest. A box is
// upright, in the units of the list or the target that it is measured in; a share is a part of an upright quad,
// measured along its sides from its first corner, so that a piece of the quad keeps its own texture coordinates.

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/draw/RendererParts.h"

namespace engine::rendering {
namespace {

/// Where `from` runs to `to`, `share` of the way, and just `to` at its end.
float along(float from, float to, float share) {
    return share == 1 ? to : from + share * (to - from);
}

}  // namespace

bool isUprightAndCovers(const DrawList::Vertex* quad, Size size) {
    constexpr float kSlack = 0.4f;
    const Vec2 low = quad[0].position;
    const Vec2 high = quad[3].position;
    return quad[1].position.y == low.y && quad[2].position.x == low.x && low.x <= kSlack && low.y <= kSlack &&
           high.x >= size.width - kSlack && high.y >= size.height - kSlack;
}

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

std::optional<Box> boundsOf(const DrawList::Vertex* quads, int vertexCount) {
    std::optional<Box> bounds;
    for (int vertex = 0; vertex < vertexCount; vertex += 4) {
        const Box quad = boundsOf(quads + vertex);
        bounds = bounds ? join(*bounds, quad) : quad;
    }
    return bounds;
}

std::pair<float, float> sharesOf(float low, float high, float from, float to) {
    const float one = std::clamp((low - from) / (to - from), 0.f, 1.f);
    const float other = std::clamp((high - from) / (to - from), 0.f, 1.f);
    return std::minmax({one, other});
}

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

}  // namespace engine::rendering
