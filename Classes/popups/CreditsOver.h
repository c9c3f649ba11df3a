#pragma once

#include "engine/scene/Layer.h"

class CreditsOver {
public:
    // TODO
    static engine::NodePtr createCredits() { return engine::Node::create(); }
};
