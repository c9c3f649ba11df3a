#pragma once

#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Smooth thick lines with round ends.
class DrawNode : public Node {
public:
    static std::shared_ptr<DrawNode> create();

    /// `radius` is half the thickness.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color color, int opacity = kOpaque);
    void clear() { _segments.clear(); }

protected:
    void draw(DrawList& list, const Affine& world, float opacity) override;

private:
    struct Segment {
        Vec2 from;
        Vec2 to;
        float radius;
        Color color;
        int opacity;
    };

    std::vector<Segment> _segments;
    TexturePtr _disc;
};

/// Shows its children only where a stencil node is opaque. The stencil lies in this node's space.
class ClippingNode : public Node {
public:
    static std::shared_ptr<ClippingNode> create(NodePtr stencil);

    void visit(DrawList& list, const Affine& parentToWorld, float parentOpacity) override;

private:
    NodePtr _stencil;
    TexturePtr _shape;
    TexturePtr _content;
};

/// Ends what lies beneath a modal. All that is drawn before it may be kept in a picture for as long as it stays the
/// same, which spares drawing a still scene anew under a pop-up on every frame. Add it right over the pop-up's veil.
/// A still end shows what lies beneath as it was when the end first showed, however it moves meanwhile: for a
/// cover that fades in or out over a scene, which it then hides.
class UnderlayEnd : public Node {
public:
    enum class Beneath { Kept, Still };

    static std::shared_ptr<UnderlayEnd> create(Beneath beneath = Beneath::Kept) {
        auto end = std::make_shared<UnderlayEnd>();
        end->_beneath = beneath;
        return end;
    }

    void visit(DrawList& list, const Affine& parentToWorld, float parentOpacity) override;

private:
    Beneath _beneath = Beneath::Kept;
};

}  // namespace engine
