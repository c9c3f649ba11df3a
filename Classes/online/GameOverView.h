#pragma once

#include "engine/scene/Layer.h"

/// The result screen of a tourney.
class Player;

class GameOverView : public engine::Layer {
public:
    // TODO
    static engine::ScenePtr scene(int /*rank*/, const std::vector<std::shared_ptr<Player>>& /*seats*/,
                                  bool /*finished*/) {
        return nullptr;
    }
    // TODO: share the result.
    static void postStatus() {}
};
