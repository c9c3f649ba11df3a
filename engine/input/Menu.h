#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine {

/// A button, anchored at its centre. It works anywhere in the tree; a Menu above it is only needed to switch a group.
///
/// The topmost drawn item takes a touch. Its hit area is its content size, whatever its opacity. A visible, enabled
/// item swallows the touch even with no action, which is what a modal backdrop is; a hidden or disabled one does not.
/// Its opacity reaches its direct children and its colour its pictures.
class MenuItem : public Node {
public:
    using Callback = std::function<void()>;

    static constexpr float kHoldSeconds = 1;

    /// The item takes the size of `normal`. The pictures lie at its lower left, behind other children.
    /// With no `selected` picture the normal one stays while pressed.
    static std::shared_ptr<MenuItem> create(NodePtr normal, NodePtr selected, Callback action = {});
    /// An invisible hit area.
    static std::shared_ptr<MenuItem> area(Size size, Callback action = {});

    MenuItem();

    /// Runs when a touch that is on the item ends, after the item has been unselected.
    void setAction(Callback action) { _action = std::move(action); }
    /// Runs as soon as a press has lasted kHoldSeconds; the release then does nothing.
    void setHoldAction(Callback action) { _holdAction = std::move(action); }
    /// Hears the finger come and go.
    void setSelectionHandler(std::function<void(bool selected)> handler) { _onSelection = std::move(handler); }

    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled);
    bool isSelected() const { return _selected; }
    void setSelected(bool selected);

    const NodePtr& normalImage() const { return _normalImage; }
    const NodePtr& selectedImage() const { return _selectedImage; }
    /// Also sets the content size.
    void setNormalImage(NodePtr image);
    void setSelectedImage(NodePtr image);
    void setDisabledImage(NodePtr image);
    void setColor(Color color) override;

    /// What scripted play calls the item: the name it was given, or else that of its normal picture.
    std::string name() const;
    void setName(std::string name) { _name = std::move(name); }

private:
    friend class Input;

    void replaceImage(NodePtr& slot, NodePtr image);
    void showCurrentImage();

    NodePtr _normalImage;
    NodePtr _selectedImage;
    NodePtr _disabledImage;
    Callback _action;
    Callback _holdAction;
    std::function<void(bool)> _onSelection;
    std::string _name;
    bool _enabled = true;
    bool _selected = false;
};

using MenuItemPtr = std::shared_ptr<MenuItem>;

/// A group of items that can be disabled or faded together. It starts at its parent's origin.
class Menu : public Layer {
public:
    static std::shared_ptr<Menu> create(const std::vector<MenuItemPtr>& items = {});

    bool isEnabled() const { return _enabled; }
    /// Concerns the direct children.
    void setEnabled(bool enabled) { _enabled = enabled; }

private:
    bool _enabled = true;
};

using MenuPtr = std::shared_ptr<Menu>;

}  // namespace engine
