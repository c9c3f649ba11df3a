#pragma once

#include "core/BonusCalendar.h"
#include "engine/input/Menu.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

/// One day of the bonus calendar: a mascot on a plinth, and under it the "die", a card that tells what the day pays.
/// It only shows what it is told.
class CalendarPad : public engine::Sprite {
public:
    bool init(int dayIndex);

    /// The card of a day that is still to be collected, with the amount that it pays. Today's and tomorrow's are
    /// `highlighted`.
    void showPrize(double amount, bool highlighted);
    /// The card that explains how a collected day came to what it was paid.
    void showCollected(const BonusCalendar::Payment& paid);

    // Additions to the card; the next `show` clears them.
    void addGlow();
    /// Takes the countdown's place. The button works once.
    void addCollectButton(engine::MenuItem::Callback onCollect);
    void setCountdown(int secondsLeft);

    /// Starts the smoke of a collect, which lasts until the next `show`.
    void startSmoke();

private:
    void newDie(std::string_view frame);
    void addBreakdown(const BonusCalendar::Payment& paid);
    /// Letters an orb day's orb, centred at `centre` and `height` tall, with "x2" above its middle and "XP" below.
    void labelOrb(engine::Vec2 centre, float height);
    /// A point on the card's centre line, so far below its top.
    engine::Vec2 belowTop(float distance) const;

    int day = 0;
    engine::SpritePtr die;
    engine::SpritePtr glow;
    engine::LabelPtr countdown;
};
