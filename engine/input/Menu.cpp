/*
 * Keeps a button's look in step with its state, using up to three child pictures. Each picture
 * setter goes through replaceImage, and a change of picture, enabled flag or selected flag leads
 * to showCurrentImage, which works out the visible picture afresh from the members.
 */
#include "engine/input/Menu.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace engine {

MenuItemPtr MenuItem::create(NodePtr normal, NodePtr selected, Callback action) {
    MenuItemPtr item = area({}, std::move(action));
    // One node given for both pictures fills only the normal slot, since replaceImage would
    // otherwise add the same child twice.
    if (selected != normal) item->setSelectedImage(std::move(selected));
    item->setNormalImage(std::move(normal));
    return item;
}

MenuItemPtr MenuItem::area(Size size, Callback action) {
    auto item = std::make_shared<MenuItem>();
    item->setContentSize(size);
    item->setAction(std::move(action));
    return item;
}

MenuItem::MenuItem() {
    setAnchor({0.5f, 0.5f});
    setCascadeOpacity(true);
}

void MenuItem::setEnabled(bool enabled) {
    _enabled = enabled;
    showCurrentImage();
}

void MenuItem::setSelected(bool selected) {
    if (selected == _selected) return;
    _selected = selected;
    showCurrentImage();
    // Calls a copy, so the handler may replace itself through setSelectionHandler while it runs.
    if (const auto handler = _onSelection) handler(selected);
}

void MenuItem::setNormalImage(NodePtr image) {
    // The size is read before the move below empties the pointer. A null picture leaves the old
    // size.
    if (image) setContentSize(image->contentSize());
    replaceImage(_normalImage, std::move(image));
}

void MenuItem::setSelectedImage(NodePtr image) {
    replaceImage(_selectedImage, std::move(image));
}

void MenuItem::setDisabledImage(NodePtr image) {
    replaceImage(_disabledImage, std::move(image));
}

void MenuItem::setColor(Color color) {
    Node::setColor(color);
    for (const NodePtr& image : {_normalImage, _selectedImage, _disabledImage}) {
        if (image) image->setColor(color);
    }
}

std::string MenuItem::name() const {
    if (!_name.empty()) return _name;
    if (const auto* label = dynamic_cast<const Label*>(_normalImage.get())) return label->text();
    // With no normal picture both casts give null, and the name is empty.
    const auto* sprite = dynamic_cast<const Sprite*>(_normalImage.get());
    return sprite && sprite->hasPicture() ? sprite->frame()->name : std::string();
}

void MenuItem::replaceImage(NodePtr& slot, NodePtr image) {
    if (slot) slot->removeFromParent();
    slot = std::move(image);
    if (slot) slot->setAnchor({});
    addChild(slot, INT_MIN);
    showCurrentImage();
}

void MenuItem::showCurrentImage() {
    // Disabled outranks selected, and an empty slot falls back to the normal picture: a disabled,
    // selected item without a disabled picture shows the normal one.
    const NodePtr& wanted = !_enabled ? _disabledImage : _selected ? _selectedImage : _normalImage;
    const NodePtr& shown = wanted ? wanted : _normalImage;
    for (const NodePtr& image : {_normalImage, _selectedImage, _disabledImage}) {
        if (image) image->setVisible(image == shown);
    }
}

MenuPtr Menu::create(const std::vector<MenuItemPtr>& items) {
    auto menu = std::make_shared<Menu>();
    menu->setCascadeOpacity(true);
    for (const MenuItemPtr& item : items) menu->addChild(item);
    return menu;
}

}  // namespace engine
