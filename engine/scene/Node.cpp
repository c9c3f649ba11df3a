/*
 * Keeps the scene tree and walks it for entering and leaving the stage, for recording and for
 * collecting the nodes with something to advance. Adding a child brings it up to its parent's
 * stage state, and detaching it runs the exit hooks before the link is cut. Children are kept
 * sorted by z, which the drawing walks rely on. A child that joins a parent on stage is first
 * recorded on trial and held back while its pictures decode. Actions and timers are passed on to
 * an Agenda made on first use.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <numbers>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/app/Clock.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/Agenda.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

int liveNodes = 0;
/// Records a node that has just joined the stage as if it were opaque, to learn which pictures it will show.
bool probing = false;

}  // namespace

NodePtr Node::create() {
    return std::make_shared<Node>();
}

int Node::liveCount() {
    return liveNodes;
}

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    // A child may outlive its parent through a pointer held elsewhere, and must not keep a
    // dangling _parent.
    for (const NodePtr& child : _children) child->_parent = nullptr;
    --liveNodes;
}

void Node::adopt(NodePtr child, int z, int tag) {
    if (!child) return;
    child->detach();
    child->_parent = this;
    child->_z = z;
    child->_cleanedUp = false;
    if (tag != kNoTag) child->_tag = tag;
    insertInOrder(child);
    // Only a child that joins a parent already on stage is held by itself. When a whole scene
    // enters, its children are not marked here, and the Director does the waiting.
    child->_awaitsPictures = _onStage;
    child->_heldForPictures = false;
    child->_heldVisits = 0;
    if (_onStage) child->enterStage();
    // While a transition runs, the parent's entry is not finished, so the child gets this later,
    // from the parent's own finishEntry.
    if (_entryFinished) child->finishEntry();
}

void Node::insertInOrder(NodePtr child) {
    // The upper bound puts a node after its equals: a z of 0 going into -1, 0, 0, 2 lands just
    // before the 2. The child's _z has to be set beforehand.
    const auto place = std::ranges::upper_bound(_children, child->_z, {}, &Node::_z);
    _children.insert(place, std::move(child));
}

void Node::removeFromParent() {
    if (!_parent) return;
    detach();
    cleanUp();
}

void Node::detach() {
    if (!_parent) return;
    // The parent may hold the last pointer to this node, so self keeps it alive through the hooks
    // and the erase. Retiring it extends that past this call, which lets removeFromParent go on to
    // cleanUp.
    const NodePtr self = shared_from_this();
    director().retire(self);
    beginExit();
    leaveStage();
    // A hook may have removed the node already.
    if (Node* parent = std::exchange(_parent, nullptr)) std::erase(parent->_children, self);
}

void Node::removeChildByTag(int tag) {
    if (const NodePtr child = findChild(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
    forEachChild([](Node& child) { child.removeFromParent(); });
}

NodePtr Node::findChild(int tag) const {
    const auto found = std::ranges::find(_children, tag, &Node::_tag);
    // Untagged children carry kNoTag, so looking for that value gives null rather than the first
    // of them.
    return found == _children.end() || tag == kNoTag ? nullptr : *found;
}

/// For hooks, which may add and remove children meanwhile.
template <class Each>
void Node::forEachChild(Each each) {
    // Walks a copy and skips children that an earlier hook took away. Those added meanwhile are
    // not in the copy; adopt brings them up to date itself.
    for (const NodePtr& child : children()) {
        if (child->_parent == this) each(*child);
    }
}

void Node::forEachVisible(const std::function<void(Node&)>& each) {
    if (!_visible || _heldForPictures) return;
    std::size_t index = 0;
    for (; index < _children.size() && _children[index]->_z < 0; ++index) _children[index]->forEachVisible(each);
    each(*this);
    for (; index < _children.size(); ++index) _children[index]->forEachVisible(each);
}

void Node::setZOrder(int z) {
    _z = z;
    if (!_parent) return;
    // Holds the node while it is out of the parent's list, which may have had the only pointer to
    // it.
    const NodePtr self = shared_from_this();
    std::erase(_parent->_children, self);
    _parent->insertInOrder(self);
}

void Node::setOpacity(int opacity) {
    _opacity = std::clamp(opacity, 0, kOpaque);
}

float Node::drawnOpacity() const {
    // The climb stops at the first parent that does not cascade. With node and parent both at 51
    // of 255, the result is 0.04 if the parent cascades and 0.2 if not.
    const float inherited = _parent && _parent->_cascadesOpacity ? _parent->drawnOpacity() : 1;
    return inherited * static_cast<float>(_opacity) / kOpaque;
}

void Node::cascadeOpacityThroughout() {
    _cascadesOpacity = true;
    for (const NodePtr& child : _children) child->cascadeOpacityThroughout();
}

Affine Node::toParent() const {
    Affine transform{{_scale.x, 0}, {0, _scale.y}, {}};
    if (_rotation != 0) {
        const float radians = _rotation * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        // At 90 degrees the x axis becomes (0, -1) and points down, which is clockwise with y up.
        transform.xAxis = Vec2(cosine, -sine) * _scale.x;
        transform.yAxis = Vec2(sine, cosine) * _scale.y;
    }
    // Chosen so that the anchor point lands on _position. A 10 by 10 node anchored at its centre,
    // at scale 2 and position (100, 100), gets the offset (90, 90).
    transform.offset = _position - transform.turn(_contentSize.at(_anchor.x, _anchor.y));
    return transform;
}

Affine Node::toWorld() const {
    return _parent ? _parent->toWorld() * toParent() : toParent();
}

void Node::visit(DrawList& list, const Affine& parentToWorld, float parentOpacity) {
    if (!_visible) return;
    const Affine world = parentToWorld * toParent();
    const float opacity = probing ? 1 : parentOpacity * static_cast<float>(_opacity) / kOpaque;
    const float inherited = _cascadesOpacity ? opacity : 1;
    // By index, since a visit may change the children.
    std::size_t index = 0;
    for (; index < _children.size() && _children[index]->_z < 0; ++index)
        visitChild(*_children[index], list, world, inherited);
    // A clear node skips only its own picture. Its children are still visited, since without
    // cascading they are drawn at their own opacity.
    if (opacity > 0) draw(list, world, opacity);
    for (; index < _children.size(); ++index) visitChild(*_children[index], list, world, inherited);
}

namespace {
// Adding 0.5 rounds to the nearest whole visit, where the cast alone would cut off a product just
// below it.
constexpr int kLongestHeldVisits = static_cast<int>(Director::kLongestWaitForPictures * kTicksPerSecond + 0.5);
}  // namespace

void Node::visitChild(Node& child, DrawList& list, const Affine& world, float opacity) {
    if (!child._awaitsPictures || probing) return child.visit(list, world, opacity);
    // At full opacity, since what joins clear is usually about to fade in.
    const DrawList::Mark mark = list.mark();
    // While this is set, visits below record the whole branch at full opacity and hold nothing
    // back on their own, so nested children need no trial of their own.
    probing = true;
    child.visit(list, world, 1);
    probing = false;
    // Held no longer than a change of scene waits for its pictures, a visit a tick: past that it shows, and what it
    // lacks is decoded where it is first drawn.
    child._heldForPictures = list.awaitsPicturesSince(mark) && ++child._heldVisits < kLongestHeldVisits;
    // The trial recording is dropped either way. If the child is ready, it is visited again below
    // with its true opacity, and later visits skip the trial.
    list.rewind(mark);
    if (child._heldForPictures) return;
    child._awaitsPictures = false;
    child.visit(list, world, opacity);
}

bool Node::holdsPictures() const {
    // A hidden branch is not visited, so what it holds waits for it to show again.
    return _visible && (_heldForPictures || std::ranges::any_of(_children, &Node::holdsPictures));
}

Agenda& Node::agenda() {
    if (!_agenda) _agenda = std::make_unique<Agenda>(*this);
    return *_agenda;
}

void Node::run(const Action& action, int tag) {
    agenda().run(action, tag);
}

void Node::stopActionsByTag(int tag) {
    if (_agenda) _agenda->stopActionsByTag(tag);
}

void Node::stopAllActions() {
    if (_agenda) _agenda->stopAllActions();
}

bool Node::isRunningAction(int tag) const {
    return _agenda && _agenda->isRunningAction(tag);
}

int Node::runningActionCount() const {
    return _agenda ? _agenda->runningActionCount() : 0;
}

void Node::after(float seconds, std::function<void()> callback, int tag) {
    // This is an action, so stopActionsByTag and stopAllActions end it, while unscheduleAll does
    // not touch it.
    run(sequence(delay(seconds), call(std::move(callback))), tag);
}

void Node::schedule(std::string_view name, float seconds, std::function<void()> callback) {
    agenda().schedule(name, seconds, true, std::move(callback));
}

void Node::scheduleOnce(std::string_view name, float seconds, std::function<void()> callback) {
    agenda().schedule(name, seconds, false, std::move(callback));
}

void Node::unschedule(std::string_view name) {
    if (_agenda) _agenda->unschedule(name);
}

bool Node::isScheduled(std::string_view name) const {
    return _agenda && _agenda->isScheduled(name);
}

void Node::scheduleUpdate() {
    agenda().setUpdates(true);
}

void Node::unscheduleUpdate() {
    if (_agenda) _agenda->setUpdates(false);
}

void Node::unscheduleAll() {
    if (_agenda) _agenda->unscheduleAll();
}

void Node::enterStage() {
    // The flag is set before the walk, so a second call does nothing and children added by a hook
    // enter through adopt. Children enter before their parent's onEnter, and a hook that takes
    // this node off the stage ends the rest.
    if (std::exchange(_onStage, true)) return;
    _cleanedUp = false;
    forEachChild([this](Node& child) {
        if (_onStage) child.enterStage();
    });
    if (_onStage) onEnter();
}

void Node::finishEntry() {
    if (!_onStage || std::exchange(_entryFinished, true)) return;
    forEachChild([](Node& child) { child.finishEntry(); });
    if (_onStage) onEnterTransitionDidFinish();
}

void Node::beginExit() {
    if (!std::exchange(_entryFinished, false)) return;
    // On the way out the parent's hook runs before its children's, the reverse of entry.
    onExitTransitionDidStart();
    forEachChild([](Node& child) { child.beginExit(); });
}

void Node::leaveStage() {
    if (!std::exchange(_onStage, false)) return;
    _entryFinished = false;
    onExit();
    forEachChild([](Node& child) { child.leaveStage(); });
}

void Node::cleanUp() {
    // The hook runs once per removal, and before the stops, so that whatever it starts is ended
    // too.
    if (!std::exchange(_cleanedUp, true)) onCleanup();
    stopAllActions();
    unscheduleAll();
    forEachChild([](Node& child) { child.cleanUp(); });
}

void Node::collectBusy(std::vector<Node*>& busy) {
    // A held branch is not admitted either, so its actions and timers stand still until it shows.
    // A branch hidden by setVisible is still collected and goes on.
    if (_heldForPictures) return;
    if (_agenda && _agenda->admit()) busy.push_back(this);
    for (const NodePtr& child : _children) child->collectBusy(busy);
}

}  // namespace engine
