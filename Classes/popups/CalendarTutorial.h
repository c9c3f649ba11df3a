#pragma once

#include "engine/nodes/Sprite.h"

/// The guide and the speech bubble that show a new player around the bonus calendar, in two pages.
class CalendarTutorial : public engine::Node {
public:
    bool init();

    /// The first page, which points at today's bonus.
    void askToCollect();
    /// The second page. A tap anywhere leads on to the map.
    void sendToMap();
    /// Takes away the hint that appears when a page has been up for a while, shown or not.
    void cancelHint();

private:
    void showPage(std::string_view frame, bool onTheRight);

    engine::SpritePtr guide;
    engine::SpritePtr bubble;
    engine::NodePtr tapHint;
};
