#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/draw/Color.h"
#include "engine/math/Geometry.h"

namespace engine {

class Agenda;
class DrawList;
class Node;
using NodePtr = std::shared_ptr<Node>;

/// One element of the scene tree. y is up, rotation is clockwise in degrees, and a child's origin is the lower left
/// of its parent's content. A plain node has size 0 and its anchor at the lower left.
///
/// Nodes live in shared pointers and parents own their children. Keep a `std::shared_ptr` to a descendant and a
/// `std::weak_ptr` to anything else. A removed node stays alive until the tick ends, so any callback may remove its
/// own node. Actions and timers run only on stage and end with the node's removal, so the callbacks of a node and of
/// its descendants may capture `this`.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kNoTag = INT_MIN;

    static NodePtr create();
    /// How many nodes exist, for leak checks.
    static int liveCount();

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The tree. Children are drawn by z, negative ones behind the parent, ties in the order added.

    /// Returns the child. One that has a parent moves here and keeps its actions; null is ignored.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child, int z, int tag = kNoTag) {
        adopt(child, z, tag);
        return child;
    }
    /// Keeps the child's own z, which starts at 0.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        if (child) adopt(child, child->zOrder(), kNoTag);
        return child;
    }
    /// Takes the node off the stage and ends its actions and timers, and its descendants'. Harmless with no parent.
    void removeFromParent();
    /// Takes the node off the stage but keeps its actions and timers for its next entry.
    void detach();
    void removeChildByTag(int tag);
    void removeAllChildren();

    Node* parent() const { return _parent; }
    /// A copy in drawing order, so the loop over it may add and remove.
    std::vector<NodePtr> children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    /// The first child with that tag; null when there is none or it is no T.
    template <class T = Node>
    std::shared_ptr<T> childByTag(int tag) const {
        return std::dynamic_pointer_cast<T>(findChild(tag));
    }
    /// Calls `each` for this node and every descendant, in drawing order, leaving out hidden branches.
    void forEachVisible(const std::function<void(Node&)>& each);

    int zOrder() const { return _z; }
    /// Also puts the node last among its equals.
    void setZOrder(int z);
    int tag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

    // Place and look.

    Vec2 position() const { return _position; }
    void setPosition(Vec2 position) { _position = position; }
    void setPosition(float x, float y) { _position = {x, y}; }
    void setPositionX(float x) { _position.x = x; }
    void setPositionY(float y) { _position.y = y; }
    /// As fractions of the content size.
    Vec2 anchor() const { return _anchor; }
    void setAnchor(Vec2 anchor) { _anchor = anchor; }
    float scaleX() const { return _scale.x; }
    float scaleY() const { return _scale.y; }
    void setScale(float scale) { _scale = {scale, scale}; }
    void setScale(float x, float y) { _scale = {x, y}; }
    void setScaleX(float x) { _scale.x = x; }
    float rotation() const { return _rotation; }
    void setRotation(float degrees) { _rotation = degrees; }
    /// Before scale and rotation.
    Size contentSize() const { return _contentSize; }
    void setContentSize(Size size) { _contentSize = size; }
    /// The upright rectangle that the content takes in the parent's space.
    Rect boundingBox() const { return toParent().bounds({{}, _contentSize}); }

    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    /// 0..255.
    int opacity() const { return _opacity; }
    void setOpacity(int opacity);
    /// The opacity that the node is drawn with, 0..1, after its ancestors' cascades.
    float drawnOpacity() const;
    /// Multiplies the direct children's opacity by this node's.
    void setCascadeOpacity(bool cascade) { _cascadesOpacity = cascade; }
    /// The same for every present descendant, down to but not into sprite batches.
    virtual void cascadeOpacityThroughout();
    Color color() const { return _color; }
    virtual void setColor(Color color) { _color = color; }

    virtual Affine toParent() const;
    Affine toWorld() const;
    /// Between window pixels and this node's content space.
    Vec2 convertToWorld(Vec2 local) const { return toWorld().apply(local); }
    Vec2 convertToLocal(Vec2 world) const { return toWorld().inverse().apply(world); }
    /// Whether a point in window pixels lies on the content.
    bool containsWorldPoint(Vec2 world) const { return Rect({}, _contentSize).contains(convertToLocal(world)); }

    // Time. On each tick all actions advance first, then updates and timers run.

    /// Starts on the next tick, or when the node enters the stage.
    void run(const Action& action, int tag = kNoTag);
    void stopActionsByTag(int tag);
    void stopAllActions();
    bool isRunningAction(int tag) const;
    int runningActionCount() const;
    /// Short for running a delay and a call.
    void after(float seconds, std::function<void()> callback, int tag = kNoTag);

    /// Calls back every `seconds`, or on every tick for 0. Scheduling a running name again only changes its interval.
    void schedule(std::string_view name, float seconds, std::function<void()> callback);
    /// Calls back once; replaces a timer of that name.
    void scheduleOnce(std::string_view name, float seconds, std::function<void()> callback);
    void unschedule(std::string_view name);
    bool isScheduled(std::string_view name) const;
    /// Has `update` called on every tick.
    void scheduleUpdate();
    void unscheduleUpdate();
    /// All timers and the update.
    void unscheduleAll();
    /// Holds this node's own actions and timers.
    void setPaused(bool paused) { _paused = paused; }

    bool isOnStage() const { return _onStage; }
    /// A node that joins the stage while its pictures are still decoding is neither drawn, touched nor moved on
    /// until they are ready, so that the frame that shows it need not wait; the rest of the scene goes on meanwhile.
    bool isHeldForPictures() const { return _heldForPictures; }
    /// Whether this node or a descendant in a visible branch is held so.
    bool holdsPictures() const;

    /// Records this node and its descendants. Runs on every tick, drawn or not, and may change the children.
    virtual void visit(DrawList& list, const Affine& parentToWorld, float parentOpacity);

protected:
    // Hooks. The engine walks the tree itself, so an override has no base version to call.

    virtual void onEnter() {}
    /// Also runs when there was no transition.
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExitTransitionDidStart() {}
    /// Leaving the stage: removed, replaced, or covered by a pushed scene.
    virtual void onExit() {}
    /// Removed for good, after onExit.
    virtual void onCleanup() {}
    virtual void update(float /*seconds*/) {}
    /// Records the node's own picture, between its negative and its other children.
    virtual void draw(DrawList& /*list*/, const Affine& /*world*/, float /*opacity*/) {}

    /// For callbacks that may outlive the node.
    template <class T>
    std::weak_ptr<T> weakAs() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

private:
    friend class Agenda;
    friend class Director;

    void adopt(NodePtr child, int z, int tag);
    void insertInOrder(NodePtr child);
    NodePtr findChild(int tag) const;
    Agenda& agenda();

    void enterStage();
    void finishEntry();
    void beginExit();
    void leaveStage();
    void cleanUp();
    void collectBusy(std::vector<Node*>& busy);
    static void visitChild(Node& child, DrawList& list, const Affine& world, float opacity);
    template <class Each>
    void forEachChild(Each each);

    Vec2 _position;
    Vec2 _anchor;
    Vec2 _scale{1, 1};
    Size _contentSize;
    float _rotation = 0;
    int _z = 0;
    int _tag = kNoTag;
    int _opacity = kOpaque;
    Color _color;
    bool _visible = true;
    bool _cascadesOpacity = false;
    bool _onStage = false;
    bool _entryFinished = false;
    bool _cleanedUp = false;
    bool _paused = false;
    /// Not yet drawn since it joined the stage.
    bool _awaitsPictures = false;
    bool _heldForPictures = false;
    /// The visits it has been held for so far; past a limit it shows without what it waits for.
    int _heldVisits = 0;
    Node* _parent = nullptr;
    std::vector<NodePtr> _children;
    std::unique_ptr<Agenda> _agenda;
};

/// Makes a node and runs its `init(arguments...)`; null when that returns false.
template <class T, class... Args>
std::shared_ptr<T> createNode(Args&&... arguments) {
    auto node = std::make_shared<T>();
    return node->init(std::forward<Args>(arguments)...) ? node : nullptr;
}

}  // namespace engine
