// Leaving out what cannot be seen: nothing is drawn that an opaque picture above hides, and a large quad is drawn only
// over the parts of its picture that show, so that the clear parts of a large picture cost nothing. What shows of a
// picture, and what of it is opaque, is found once for each part of it that large quads draw, from the frame after
// the one that brought it to the card. Each pixel comes out as it would have.

#include <algorithm>
#include <future>

#include "engine/draw/RendererParts.h"

namespace engine {
namespace rendering {

void Shapes::cover(Image image, std::optional<Coverage> found) {
    if (found) {
        _coverage = std::move(found);
    } else if (image.width * image.height < Coverage::kLargePicture) {
        _coverage.emplace(image);
    } else {
        _finding = std::async(std::launch::async, [image = std::move(image)] { return Coverage(image); });
    }
}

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

}  // namespace rendering

using namespace rendering;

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

bool Renderer::isOpaque(const DrawList::Batch& batch) {
    return batch.solid && batch.blend == Blend::Normal && (!batch.texture || upload(*batch.texture).opaque);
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

}  // namespace engine
