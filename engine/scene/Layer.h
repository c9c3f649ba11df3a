#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node the size of the window that can take touches. Its position is that of its lower left corner, yet it
/// scales and turns about its anchor, which starts at the centre.
///
/// Visible layers with touches enabled are offered, topmost first, each touch that no menu item takes.
class Layer : public Node {
public:
    static std::shared_ptr<Layer> create();
    Layer();

    bool isTouchEnabled() const { return _touchEnabled; }
    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    /// A touch that this layer claims is not offered to the layers below. Off at first.
    void setSwallowsTouches(bool swallows) { _swallowsTouches = swallows; }
    /// Also offers this layer the touches taken by menu items inside it, as for a swipe over its own backdrop.
    void setSharesTouchesWithItems(bool shares) { _sharesTouchesWithItems = shares; }

    Affine toParent() const override;

protected:
    /// True claims the touch: only then do its moves and its end follow.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    /// The touch was taken away: the scene is changing, the window lost it, or touches were disabled.
    virtual void onTouchCancelled(const Touch&) {}

private:
    friend class Input;

    bool _touchEnabled = false;
    bool _swallowsTouches = false;
    bool _sharesTouchesWithItems = false;
};

/// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    static std::shared_ptr<ColorLayer> create(Color color, int opacity = kOpaque);

protected:
    void draw(DrawList& list, const Affine& world, float opacity) override;
};

/// The root of one screen.
class Scene : public Layer {
public:
    static std::shared_ptr<Scene> create();
    /// A scene whose only child is `screen`; null when that is null.
    static std::shared_ptr<Scene> of(NodePtr screen);
};

using ScenePtr = std::shared_ptr<Scene>;

}  // namespace engine
