#pragma once

#include "engine/scene/Layer.h"

class SettingLayer {
public:
    // TODO
    static engine::NodePtr createLayer() { return engine::Node::create(); }
};
