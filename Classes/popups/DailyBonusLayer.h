#pragma once

#include "world/WorldLayer.h"

/// The daily-bonus calendar.
class DailyBonusLayer : public engine::Layer {
public:
    // TODO: build the calendar.
    static engine::ScenePtr scene() { return WorldLayer::scene(); }
};
