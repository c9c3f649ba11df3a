#pragma once

#include "engine/scene/Layer.h"

class FriendLayer {
public:
    // TODO
    static engine::NodePtr createLayer() { return engine::Node::create(); }
};
