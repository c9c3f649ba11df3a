#pragma once

#include "engine/input/Menu.h"
#include "engine/nodes/Sprite.h"

/// The settings window of the map and the slot scene: switches for notifications, sounds and music, which are stored
/// and take effect at once, a button to share the game, and a second page with the legal links.
class SettingLayer : public engine::Layer {
public:
    static std::shared_ptr<SettingLayer> createLayer();
    bool init();

private:
    struct Line;

    void addLine(const Line& line, int place);
    void infoAction();
    void showInfo();
    void closeAction();

    engine::SpritePtr window;
    engine::SpritePtr title;
    /// The lines, or the texts of the info page.
    engine::NodePtr page;
    /// The page's buttons.
    std::vector<engine::MenuItemPtr> buttons;
    engine::MenuItemPtr closeButton;
};
