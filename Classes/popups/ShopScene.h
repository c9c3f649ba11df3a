#pragma once

#include "engine/scene/Layer.h"

class ShopScene {
public:
    // TODO
    static engine::ScenePtr scene() { return nullptr; }
};
