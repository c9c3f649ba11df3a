// The record of what a run of batches showed, and what has changed since: for the picture beneath a modal, the last
// frame's underlay, and for a painted texture, the list it was last painted with. Where they differ only in a few
// boxes, only those are drawn again, each over the quads that reach into it from the topmost that is opaque all over
// it; a painted texture that changed only within boxes tells the lists that show it where.

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/draw/RendererParts.h"

namespace engine {
namespace rendering {

void Record::take(const DrawList& list, std::size_t begin, std::size_t end, VersionOf versionOf) {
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

bool Record::matches(std::size_t index, const DrawList& list, std::size_t other, VersionOf versionOf) const {
    const Batch& mine = _batches[index];
    return sameButVersion(index, list, other) &&
           (!mine.address || mine.version == versionOf(*list.batches()[other].texture));
}

bool Record::drawsAlike(std::size_t index, const DrawList& list, std::size_t other, VersionOf versionOf) const {
    const Batch& mine = _batches[index];
    const DrawList::Batch& batch = list.batches()[other];
    // A texture at the address of a dead one is another texture.
    if (mine.address != batch.texture.get() || (mine.address && mine.texture.expired())) return false;
    return mine.vertexCount == batch.quadCount * 4 && mine.blend == batch.blend &&
           (!mine.address || mine.version == versionOf(*batch.texture));
}

std::optional<long> Record::repaintedOnly(std::size_t index, const DrawList& list, std::size_t other) const {
    const Batch& mine = _batches[index];
    if (!mine.address || !sameButVersion(index, list, other)) return std::nullopt;
    return mine.version;
}

std::optional<Box> Record::bounds(std::size_t index) const {
    const Batch& batch = _batches[index];
    return boundsOf(&_vertices[batch.firstVertex], batch.vertexCount);
}

bool Record::matchesAt(const DrawList& list, std::size_t begin, VersionOf versionOf) const {
    for (std::size_t index = 0; index < size(); ++index) {
        if (!matches(index, list, begin + index, versionOf)) return false;
    }
    return true;
}

bool Record::sameButVersion(std::size_t index, const DrawList& list, std::size_t other) const {
    const Batch& mine = _batches[index];
    const DrawList::Batch& batch = list.batches()[other];
    // A texture at the address of a dead one is another texture.
    if (mine.address != batch.texture.get() || (mine.address && mine.texture.expired())) return false;
    return mine.vertexCount == batch.quadCount * 4 && mine.blend == batch.blend && mine.solid == batch.solid &&
           mine.untinted == batch.untinted &&
           std::memcmp(&_vertices[mine.firstVertex], &list.vertices()[batch.firstQuad * 4ul],
                       mine.vertexCount * sizeof(DrawList::Vertex)) == 0;
}

namespace {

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

}  // namespace

Changes changesSince(const Record& before, const DrawList& list, std::size_t count, Size listSize, Size pixels,
                     VersionOf versionOf, RepaintedSince repaintedSince) {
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

}  // namespace rendering

using namespace rendering;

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

long Renderer::versionOf(const Texture& texture) {
    const auto& onCard = texture._storage->onCard;
    return texture._storage->painting && onCard ? onCard->version : 0;
}

}  // namespace engine
