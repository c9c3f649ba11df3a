#pragma once

#include "engine/scene/Layer.h"

/// The result screen of a tourney.
class GameOverView : public engine::Layer {
public:
    // TODO: share the result.
    static void postStatus() {}
};
