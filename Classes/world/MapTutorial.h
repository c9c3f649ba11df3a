#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/scene/Layer.h"

class Character;

/// The guide who shows a new player round the map, a page for each tap. His welcome leads to the calendar; his tour,
/// after that, leads into the first location.
class MapTutorial : public engine::Layer {
public:
    /// Both nodes belong to the map that the tutorial is laid over.
    bool init(engine::Node& bonusBoard, const Character& firstFigure);

private:
    enum class Page { Welcome, Tour, FreeBonus, Leaderboard, FirstLocation };

    void show(Page next);
    void tutorAction();
    void showTapLabel();
    void showLeaderboardButton();

    Page page = Page::Welcome;
    engine::Node* board = nullptr;
    const Character* figure = nullptr;
    engine::SpritePtr tutorFrame;
    engine::NodePtr tapLabel;
    engine::SpritePtr leaderboardButton;
};
