#pragma once

#include <vector>

#include "engine/input/Menu.h"
#include "engine/nodes/ParticleSystem.h"

/// Announces the free spins that the player has won. After a tap it has the reel field start them.
class FreeSpinsWait : public engine::Layer {
public:
    /// Adds the announcement to the slot scene.
    static std::shared_ptr<FreeSpinsWait> initWithNumSpins(int spins, engine::Node& scene);
    bool init(int spins);

private:
    void addBanner(int spins);
    void beginAnimations();
    void tapAction();
    void exitDo();

    engine::NodePtr backdrop;
    engine::NodePtr banner;
    engine::NodePtr prompt;
    engine::MenuItemPtr tapAnywhere;
    std::vector<engine::ParticlesPtr> particles;
};
