/*
 * Follows one finger from touch to release and passes typed text to the focused field. When a
 * touch begins, the menu item under it and the layers that accept it are noted as its receivers,
 * and later moves and the end go only to those. Receivers that can no longer be reached are
 * dropped before a move, an end or a tick is handled. The finger is taken out of the member before
 * the callbacks of an end or a cancel run, so these may start a new touch.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

#include "engine/app/Clock.h"
#include "engine/input/TextField.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr int kHoldTicks = static_cast<int>(MenuItem::kHoldSeconds * kTicksPerSecond);

/// Whether a branch held back for its pictures has items or layers that would take touches once it shows.
bool holdsTouchTakers(const Node& node, bool held = false) {
    // A hidden branch would take no touches even once its pictures are there, so it is passed
    // over.
    if (!node.isVisible()) return false;
    held |= node.isHeldForPictures();
    const auto* layer = dynamic_cast<const Layer*>(&node);
    if (held && (dynamic_cast<const MenuItem*>(&node) || (layer && layer->isTouchEnabled()))) return true;
    const auto children = node.children();
    return std::ranges::any_of(children, [held](const NodePtr& child) { return holdsTouchTakers(*child, held); });
}

template <class T>
std::vector<std::shared_ptr<T>> visibleTopmostFirst() {
    std::vector<std::shared_ptr<T>> found;
    const ScenePtr scene = director().runningScene();
    // A pop-up held back for its pictures is meant to take the touches, so none reach what lies beneath meanwhile.
    if (!scene || director().isChangingScene() || (scene->holdsPictures() && holdsTouchTakers(*scene))) return found;
    scene->forEachVisible([&found](Node& node) {
        // Shares ownership with the node but points to its T part, so that the node outlives the
        // callbacks run from this list.
        if (auto* match = dynamic_cast<T*>(&node)) found.emplace_back(node.shared_from_this(), match);
    });
    std::ranges::reverse(found);
    return found;
}

// Looks at the whole chain of parents, since a node noted earlier may since have been hidden, or
// taken off the stage, along with a branch above it.
bool isReachable(const Node& node) {
    for (const Node* above = &node; above; above = above->parent()) {
        if (!above->isVisible() || above->isHeldForPictures()) return false;
    }
    return node.isOnStage() && !director().isChangingScene();
}

bool takesTouches(const MenuItem& item) {
    const auto* menu = dynamic_cast<const Menu*>(item.parent());
    return item.isEnabled() && (!menu || menu->isEnabled()) && isReachable(item);
}

bool takesTouches(const Layer& layer) {
    return layer.isTouchEnabled() && isReachable(layer);
}

// A node counts as inside itself; null is inside nothing.
bool isInside(const Node* node, const Node& ancestor) {
    while (node && node != &ancestor) node = node->parent();
    return node != nullptr;
}

}  // namespace

std::vector<MenuItemPtr> Input::liveItems() const {
    std::vector<MenuItemPtr> items = visibleTopmostFirst<MenuItem>();
    std::erase_if(items, [](const MenuItemPtr& item) { return !takesTouches(*item); });
    return items;
}

MenuItemPtr Input::itemAt(Vec2 point) const {
    for (const MenuItemPtr& item : liveItems()) {
        if (item->containsWorldPoint(point)) return item;
    }
    return nullptr;
}

void Input::touchBegan(Vec2 at) {
    // A new touch replaces one that never ended, whose receivers must hear that it is over.
    touchCancelled();
    Finger& finger = _finger.emplace(Finger{{at, at, at}, itemAt(at)});
    if (finger.item) finger.item->setSelected(true);
    offerToLayers(finger);
}

void Input::offerToLayers(Finger& finger) {
    for (const auto& layer : visibleTopmostFirst<Layer>()) {
        const bool entitled = !finger.item || (layer->_sharesTouchesWithItems && isInside(finger.item.get(), *layer));
        // Over an item, only layers that share touches and contain that item are asked.
        // Reachability is checked per layer, as an earlier layer's answer may have changed it.
        if (!entitled || !takesTouches(*layer) || !layer->onTouchBegan(finger.touch)) continue;
        finger.layers.push_back(layer);
        // Only a layer that accepted the touch gets here, so one that declines does not keep it
        // from those below.
        if (layer->_swallowsTouches) return;
    }
}

void Input::touchMoved(Vec2 to) {
    dropLostReceivers();
    if (!_finger || to == _finger->touch.location) return;
    Touch& touch = _finger->touch;
    touch.previousLocation = std::exchange(touch.location, to);
    // Sliding off the item deselects it and sliding back selects it again; the release acts only
    // on a selected item.
    if (const MenuItemPtr& item = _finger->item) item->setSelected(item->containsWorldPoint(to));
    for (const auto& layer : _finger->layers) layer->onTouchMoved(touch);
}

void Input::touchEnded(Vec2 at) {
    // Brings the selection up to date with the place of release, and drops lost receivers, before
    // the item is asked.
    touchMoved(at);
    if (!_finger) return;
    const Finger finger = *std::exchange(_finger, std::nullopt);
    if (finger.item && finger.item->isSelected()) {
        finger.item->setSelected(false);
        // A copy, since an action may replace itself.
        if (const MenuItem::Callback action = finger.item->_action) action();
    }
    for (const auto& layer : finger.layers) {
        // The item's action has run by now and may have closed or disabled a layer, which then
        // gets a cancel in place of the end.
        takesTouches(*layer) ? layer->onTouchEnded(finger.touch) : layer->onTouchCancelled(finger.touch);
    }
}

void Input::touchCancelled() {
    if (!_finger) return;
    const Finger finger = *std::exchange(_finger, std::nullopt);
    if (finger.item) finger.item->setSelected(false);
    for (const auto& layer : finger.layers) layer->onTouchCancelled(finger.touch);
}

void Input::dropLostReceivers() {
    if (!_finger) return;
    // A window that opens over a pressed item takes it out of reach just as disabling it does.
    if (MenuItemPtr& item = _finger->item; item) {
        // Tested where the touch started, not where it is now, so that dragging across another
        // item does not count as being covered. An item that has itself moved off that point is
        // not covered either.
        const MenuItemPtr topmost = itemAt(_finger->touch.startLocation);
        const bool covered = topmost != item && item->containsWorldPoint(_finger->touch.startLocation);
        if (covered || !takesTouches(*item)) std::exchange(item, nullptr)->setSelected(false);
    }
    std::erase_if(_finger->layers, [this](const auto& layer) {
        if (takesTouches(*layer)) return false;
        layer->onTouchCancelled(_finger->touch);
        return true;
    });
}

void Input::advance() {
    dropLostReceivers();
    if (!_finger || !_finger->item || !_finger->item->_holdAction) return;
    // Sliding off starts the count again, so the hold must be unbroken.
    _finger->ticksHeld = _finger->item->isSelected() ? _finger->ticksHeld + 1 : 0;
    if (_finger->ticksHeld < kHoldTicks) return;
    // With the item gone from the finger, the later release does not run its usual action as well;
    // the layers keep following the touch.
    const MenuItemPtr item = std::exchange(_finger->item, nullptr);
    item->setSelected(false);
    if (const MenuItem::Callback action = item->_holdAction) action();
}

void Input::type(std::string_view text) {
    while (!text.empty()) {
        // Asked anew for each piece, since a return handler may move the focus: in "ab\ncd", "cd"
        // goes to whichever field has it by then.
        const std::shared_ptr<TextField> field = focus();
        if (!field) return;
        const std::size_t plain = std::min(text.find_first_of("\n\b"), text.size());
        if (plain > 0) {
            field->insert(text.substr(0, plain));
        } else if (text.front() == '\b') {
            field->deleteBackward();
        } else if (const auto onReturn = field->onReturn) {
            onReturn();
        }
        // Plain is 0 when a control character comes first, and that one character is then removed,
        // also where a return had no handler.
        text.remove_prefix(std::max<std::size_t>(plain, 1));
    }
}

Input& input() {
    static Input instance;
    return instance;
}

}  // namespace engine
