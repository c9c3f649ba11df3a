#pragma once

#include <optional>

#include "engine/input/Menu.h"

namespace engine {

class TextField;

/// Routes the one finger and the keyboard to the running scene. Called between ticks, with window pixels.
class Input {
public:
    void touchBegan(Vec2 at);
    void touchMoved(Vec2 to);
    void touchEnded(Vec2 at);
    void touchCancelled();
    /// Once a tick: times a hold, and takes the touch away from whoever may no longer have it.
    void advance();

    /// The item that a touch at this point would go to.
    MenuItemPtr itemAt(Vec2 point) const;
    /// All visible, enabled items of the running scene, topmost first; none while the scene changes.
    std::vector<MenuItemPtr> liveItems() const;

    /// A line feed is the return key and '\b' is backspace.
    void type(std::string_view text);
    std::shared_ptr<TextField> focus() const { return _focus.lock(); }
    void setFocus(std::weak_ptr<TextField> field) { _focus = std::move(field); }

private:
    struct Finger {
        Touch touch;
        MenuItemPtr item;
        std::vector<std::shared_ptr<Layer>> layers;
        int ticksHeld = 0;
    };

    void offerToLayers(Finger& finger);
    void dropLostReceivers();

    std::optional<Finger> _finger;
    std::weak_ptr<TextField> _focus;
};

Input& input();

}  // namespace engine
