#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

/// The stopwatch that shows the seconds left of a tourney.
class TourneyClock : public engine::Sprite {
public:
    bool init();
    /// A time that has run out shows as 0.
    void showSeconds(int seconds);

private:
    engine::LabelPtr clockLabel;
};
