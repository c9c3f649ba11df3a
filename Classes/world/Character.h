#pragma once

#include "engine/input/Menu.h"
#include "engine/nodes/Sprite.h"

/// The figure that stands for a location on the map. While it is highlighted an open one holds out its Casual and
/// Rivals buttons, and a locked one can be tapped for an explanation.
class Character : public engine::Sprite {
public:
    enum class Status { Playable = 0, Locked = 2 };
    enum class Choice { Casual, Rivals, Unlock };
    using Handler = std::function<void(Character&, Choice)>;

    /// `kind` is the location's number, counted from 1.
    static std::shared_ptr<Character> createCharacter(Status status, int kind, Handler onChoice);
    bool init(Status status, int newKind, Handler handler);

    int getKind() const { return kind; }

    void setActive();
    void setInActive();
    void setButtonsEnabled(bool enabled) { menu->setEnabled(enabled); }
    /// Puts the buttons in front of the figure, or behind it.
    void showMenu() { menu->setZOrder(1); }
    void hideMenu() { menu->setZOrder(-1); }
    /// In window pixels.
    engine::Vec2 casualButtonPosition() const;

private:
    void buildLock();
    /// The leaves, embers or bubbles that drift about an open island.
    void addWeather();
    void buildButtons();

    int kind = 1;
    Handler onChoice;
    engine::MenuPtr menu;
    engine::MenuItemPtr casualItem;
    engine::MenuItemPtr rivalsItem;
    engine::MenuItemPtr unlockItem;
    /// The two buttons are out, or coming out.
    bool menuShown = false;
};
