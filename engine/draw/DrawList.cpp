/*
 * Records quads as four vertices each and groups neighbours in drawing order into batches. Quads
 * go through `startQuad`, which picks or opens the batch and must run before the vertices are
 * appended, since it derives the quad's index from their count. A mark copies the list's position,
 * so that a rewind can cut vertices and batches back together.
 */
#include "engine/draw/DrawList.h"

#include <algorithm>

namespace engine {

DrawList::Tint DrawList::tintOf(Color color, float opacity) {
    // Keeps the products within a byte. At opacity 0.5 a channel of 200 becomes 100, and alpha
    // becomes 128.
    const float alpha = std::clamp(opacity, 0.f, 1.f);
    const auto scaled = [alpha](float channel) { return static_cast<std::uint8_t>(channel * alpha + 0.5f); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(kOpaque)};
}

// The underlay count must go too, or `startQuad` would look for a last batch in an empty list.
void DrawList::clear() {
    _vertices.clear();
    _batches.clear();
    _underlayBatches = 0;
    _underlayIsStill = false;
}

void DrawList::addQuad(const TexturePtr& texture, const Rect& source, const Rect& area, const Affine& world, Tint tint,
                       Blend blend) {
    // Has to come before the additive case, which sets alpha to 0 on quads that do show.
    if (tint[3] == 0) return;
    // Premultiplied light without cover is what adding means, so it can share a batch with ordinary quads.
    if (blend == Blend::Additive) {
        tint[3] = 0;
        blend = Blend::Normal;
    }
    startQuad(texture, blend, tint);

    // Plain colour has no texture to measure, and 1 by 1 keeps the divisions defined.
    const Size extent = texture ? texture->size() : Size(1, 1);
    const float left = source.minX() / extent.width;
    const float right = source.maxX() / extent.width;
    const float top = source.minY() / extent.height;
    const float bottom = source.maxY() / extent.height;
    const Vec2 corner = world.apply(area.origin);
    const Vec2 across = world.xAxis * area.size.width;
    const Vec2 up = world.yAxis * area.size.height;
    // The area's origin gets the bottom of the source, because v runs down the picture while `up`
    // runs up the area.
    _vertices.insert(_vertices.end(), {{corner, {left, bottom}, tint},
                                       {corner + across, {right, bottom}, tint},
                                       {corner + up, {left, top}, tint},
                                       {corner + across + up, {right, top}, tint}});
}

DrawList::Mark DrawList::mark() const {
    return {_vertices.size(), _batches.size(), _underlayBatches, _underlayIsStill,
            _batches.empty() ? Batch{} : _batches.back()};
}

// The mark must come from this list, with no clear or rewind to an earlier point since.
void DrawList::rewind(const Mark& mark) {
    _vertices.resize(mark.vertices);
    _batches.resize(mark.batches);
    // The last batch may have taken more quads since.
    if (!_batches.empty()) _batches.back() = mark.last;
    _underlayBatches = mark.underlayBatches;
    _underlayIsStill = mark.underlayIsStill;
}

bool DrawList::awaitsPicturesSince(const Mark& mark) const {
    bool awaits = false;
    // Begins one batch early, as the last one before the mark may have grown. The loop does not
    // stop at the first hit, so that each picture is asked for.
    for (std::size_t index = mark.batches > 0 ? mark.batches - 1 : 0; index < _batches.size(); ++index) {
        if (const TexturePtr& texture = _batches[index].texture) awaits |= texture->awaitsPixels();
    }
    return awaits;
}

// The first corner's tint speaks for the whole quad. Alpha 0 is kept here, as that is how additive
// quads are stored.
void DrawList::addCorners(const TexturePtr& texture, Blend blend, const std::array<Vertex, 4>& corners) {
    startQuad(texture, blend, corners[0].tint);
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
}

void DrawList::startQuad(const TexturePtr& texture, Blend blend, Tint tint) {
    // The first test covers an empty list, and also keeps quads above the underlay out of its last
    // batch even when texture and blend agree.
    if (_batches.size() == _underlayBatches || _batches.back().texture != texture || _batches.back().blend != blend) {
        _batches.push_back({texture, blend, static_cast<int>(_vertices.size() / 4)});
    }
    Batch& batch = _batches.back();
    ++batch.quadCount;
    // One translucent or additive quad clears this for the whole batch.
    batch.solid &= tint[3] == kOpaque;
    batch.untinted &= tint == Tint{kOpaque, kOpaque, kOpaque, kOpaque};
}

Rect DrawList::bounds() const {
    // The minimum and maximum of an empty range are undefined.
    if (_vertices.empty()) return {};
    const auto [left, right] = std::ranges::minmax(_vertices, {}, [](const Vertex& each) { return each.position.x; });
    const auto [low, high] = std::ranges::minmax(_vertices, {}, [](const Vertex& each) { return each.position.y; });
    return {left.position.x, low.position.y, right.position.x - left.position.x, high.position.y - low.position.y};
}

}  // namespace engine
