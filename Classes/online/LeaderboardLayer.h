#pragma once

#include "engine/scene/Layer.h"

class LeaderboardLayer {
public:
    // TODO
    static engine::ScenePtr scene() { return nullptr; }
};
