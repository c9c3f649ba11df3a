#pragma once

#include "world/Character.h"

/// The row of locations that the player drags across the map, between an idol and a boat. It always comes to rest
/// with one figure in the middle, and that one is highlighted.
class LocationStrip : public engine::Layer {
public:
    struct Handlers {
        Character::Handler onChoice;
        std::function<bool()> mayDrag;
        std::function<void()> onIdol;
        /// Hears the strip start to move, and come to rest. A tap on the open sea counts as a start.
        std::function<void(bool moving)> onMotion;
    };

    bool init(Handlers newHandlers);

    void setButtonsEnabled(bool enabled);
    engine::MenuItem& idolButton() { return *idolItem; }
    const Character& firstFigure() const { return *characters.front(); }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch&) override { glideTo(nearestFigure()); }

private:
    void addFigures();
    /// How far the strip must move to bring a figure to the middle.
    float offsetOf(const Character& figure) const;
    const Character& nearestFigure() const;
    void glideTo(const Character& figure);
    void highlight();

    Handlers handlers;
    engine::MenuItemPtr idolItem;
    std::vector<std::shared_ptr<Character>> characters;
    bool dragged = false;
    bool buttonTookTouch = false;
};
