// Keeping the picture beneath a modal. What a frame records before `DrawList::markUnderlay` is kept in an opaque
// picture of the window, drawn again only within the boxes where it differs from the last frame's, or, where much of
// it changes, only as far up as it stays the same. The window then takes the picture, less what the large opaque quads
// above it hide, and the rest of the frame is drawn over it.

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/draw/RendererParts.h"

namespace engine {

using namespace rendering;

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

}  // namespace engine
