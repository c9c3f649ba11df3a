#pragma once

#include "engine/input/Menu.h"
#include "engine/nodes/Sprite.h"

/// The game's modal message: a title, a text and up to two buttons over a backdrop that takes every other touch.
///
///     VyxMultiWindow::initWithTitle(VyxMultiWindow::kOverMap, "LOCKED", text, nullptr, {"OK", "green"}, {})
///         ->addWithAnimationTo(*this);
class VyxMultiWindow : public engine::Node {
public:
    /// What the buttons do besides closing the window.
    enum Type : int {
        kPlain = 0,
        kLeavesLocation = 5,  ///< OK leads from the slot scene back to the map.
        kOverMap = 6,         ///< Either button gives a live map its touches back.
    };

    /// With no text there is no button. The colour is "orange", "blue" or "green"; empty takes the button's usual one.
    struct Button {
        std::string text;
        std::string colour;
    };

    /// `picture` and `callerItem` may be null; the item is disabled until a button is pressed.
    static std::shared_ptr<VyxMultiWindow> initWithTitle(Type type, std::string_view title, std::string_view text,
                                                         engine::NodePtr picture, const Button& cancel,
                                                         const Button& ok,
                                                         const engine::MenuItemPtr& callerItem = nullptr);
    bool init(Type type, std::string_view title, std::string_view text, engine::NodePtr picture, const Button& cancel,
              const Button& ok, const engine::MenuItemPtr& caller);

    /// Opens the window above everything else in `parent`, at the screen's scale.
    void addWithAnimationTo(engine::Node& parent);
    void removeFromParentWithAnination();

private:
    engine::MenuItemPtr addButton(const Button& button, std::string_view usualColour, float across,
                                  engine::MenuItem::Callback action);
    void enableButtons(bool enabled);
    void closeBy(engine::MenuItem& button);
    void okClick();
    void cancelClick();

    engine::SpritePtr background;
    engine::MenuItemPtr cancelButton;
    engine::MenuItemPtr okButton;
    Type windowType = kPlain;
    std::weak_ptr<engine::MenuItem> callerItem;
};
