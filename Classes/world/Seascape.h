#pragma once

#include "engine/scene/Layer.h"

/// What lies behind the islands of the map: the sea with its surf, and a sky that clouds and gulls cross.
class Seascape : public engine::Layer {
public:
    bool init();

    /// The scale of the boards and buttons along the map's edges, which are drawn to go with this picture.
    float trimScale() const { return _trimScale; }

private:
    void addSurf();
    void addClouds();
    void addGulls();

    float _trimScale = 1;
};
