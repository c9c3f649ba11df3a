#pragma once

#include "engine/input/Menu.h"
#include "engine/nodes/Sprite.h"

// What every screen is put together from.

/// A button of one frame, which darkens while it is pressed.
engine::MenuItemPtr makeButton(std::string_view frame, engine::MenuItem::Callback action);
engine::MenuItemPtr makeButton(std::string_view frame, std::string_view pressedFrame,
                               engine::MenuItem::Callback action);

/// The dark veil over the whole window, centred on it.
engine::SpritePtr makeVeil();
/// The veil as a modal backdrop: no touch gets past it. `onTap` may be empty.
engine::MenuItemPtr makeBackdrop(engine::MenuItem::Callback onTap = {});

/// The tutorials' blinking "TAP ANYWHERE TO CONTINUE!" at `scale`, on a dark band that keeps it readable over
/// whatever lies behind. The band stays while the words blink.
engine::NodePtr makeTapHint(float scale);

/// The ring that turns while the player waits.
engine::SpritePtr makeSpinner();

/// Centres a picture on the window and stretches it to fill that.
engine::SpritePtr stretchedOverWindow(engine::SpritePtr picture);

/// Adds a node to `parent` at a place and a scale, and returns it.
template <class T>
std::shared_ptr<T> addAt(engine::Node& parent, std::shared_ptr<T> child, engine::Vec2 position, float scale = 1,
                         int z = 0) {
    child->setPosition(position);
    child->setScale(scale);
    return parent.addChild(std::move(child), z);
}
