/*
 * Draws thick lines from a shared disc picture, clips a subtree to a stencil's shape, and marks in
 * the draw list where an underlay ends. Lines are stored as segments and turned into three quads
 * each on every draw. Clipping paints stencil and children into two textures of its own and adds
 * only the combined result to the caller's list.
 */
#include "engine/nodes/Shapes.h"

#include <algorithm>

#include "engine/draw/DrawList.h"
#include "engine/draw/Image.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr int kDiscSide = 32;
/// The disc fades out between these radii, which smooths a line's edges.
constexpr float kDiscCore = 11;
constexpr float kDiscRim = 15;

/// A line is this disc cut in two, with its middle column stretched between the halves.
TexturePtr sharedDisc() {
    // Held weakly, so the disc lives as long as some node uses it and is built again on the next
    // demand.
    static std::weak_ptr<Texture> shared;
    if (TexturePtr disc = shared.lock()) return disc;

    Image image{kDiscSide, kDiscSide, {}};
    for (int y = 0; y < kDiscSide; ++y) {
        for (int x = 0; x < kDiscSide; ++x) {
            const float distance = Vec2(x + 0.5f, y + 0.5f).distanceTo(Size(kDiscSide, kDiscSide).center());
            // Cover is 1 up to radius 11, one half at 13 and 0 from 15 on.
            const float cover = std::clamp((kDiscRim - distance) / (kDiscRim - kDiscCore), 0.f, 1.f);
            image.pixels.insert(image.pixels.end(), {255, 255, 255, static_cast<std::uint8_t>(cover * kOpaque)});
        }
    }
    TexturePtr disc = Texture::fromImage(std::move(image));
    shared = disc;
    return disc;
}

}  // namespace

std::shared_ptr<DrawNode> DrawNode::create() {
    return std::make_shared<DrawNode>();
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color color, int opacity) {
    if (!_disc) _disc = sharedDisc();
    _segments.push_back({from, to, radius, color, opacity});
}

void DrawNode::draw(DrawList& list, const Affine& world, float opacity) {
    constexpr float kHalf = kDiscSide / 2.f;
    for (const Segment& segment : _segments) {
        const float length = segment.from.distanceTo(segment.to);
        // A segment without length still needs a direction; with this one its two halves meet as a
        // round dot.
        const Vec2 along = length > 0 ? (segment.to - segment.from) / length : Vec2(1, 0);
        const Affine frame = world * Affine{along, {-along.y, along.x}, segment.from};
        // Places the half-covered radius, 13 of the disc's 16 pixels, at the segment's radius: a
        // radius of 13 gives a reach of 16.
        const float reach = segment.radius * kDiscSide / (kDiscCore + kDiscRim);
        const auto tint = DrawList::tintOf(segment.color, opacity * static_cast<float>(segment.opacity) / kOpaque);
        list.addQuad(_disc, {0, 0, kHalf, kDiscSide}, {-reach, -reach, reach, 2 * reach}, frame, tint);
        list.addQuad(_disc, {kHalf, 0, 0, kDiscSide}, {0, -reach, length, 2 * reach}, frame, tint);
        list.addQuad(_disc, {kHalf, 0, kHalf, kDiscSide}, {length, -reach, reach, 2 * reach}, frame, tint);
    }
}

std::shared_ptr<ClippingNode> ClippingNode::create(NodePtr stencil) {
    auto node = std::make_shared<ClippingNode>();
    node->_stencil = std::move(stencil);
    node->_shape = Texture::forPainting(director().winSize());
    node->_content = Texture::forPainting(director().winSize());
    return node;
}

void ClippingNode::visit(DrawList& list, const Affine& parentToWorld, float parentOpacity) {
    if (!isVisible() || !_stencil) return;
    // By way of two textures: a stencil buffer would keep a software renderer off its fast path on every screen.
    DrawList& shape = _shape->paint();
    // The stencil is not among the children, so it is visited here by hand with this node's
    // transform. Full opacity keeps a parent's fade out of the mask; the fade reaches the content
    // below instead.
    _stencil->visit(shape, parentToWorld * toParent(), 1);
    const Rect area = shape.bounds();
    // Textures count rows from the top: in one 600 high, an area from 100 to 250 is read from row
    // 350.
    const Rect source{{area.minX(), _shape->size().height - area.maxY()}, area.size};

    DrawList& content = _content->paint();
    // Only what lies within the stencil's shape shows.
    content.setView(area);
    Node::visit(content, parentToWorld, parentOpacity);
    // This acts on what is already painted, so it has to follow the children.
    content.addQuad(_shape, source, area, {}, DrawList::tintOf(kWhite, 1), Blend::Keep);
    list.addQuad(_content, source, area, {}, DrawList::tintOf(kWhite, 1));
}

void UnderlayEnd::visit(DrawList& list, const Affine& /*parentToWorld*/, float /*parentOpacity*/) {
    // A hidden end leaves no mark in the list.
    if (isVisible()) list.markUnderlay(_beneath == Beneath::Still);
}

}  // namespace engine
