#pragma once

#include "engine/scene/Layer.h"

class GameControllerView;

class PayTable {
public:
    // TODO
    static engine::NodePtr createTable(GameControllerView& /*scene*/) { return engine::Node::create(); }
};
