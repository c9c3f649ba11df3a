#pragma once

#include "slot/GameControllerView.h"

class LevelUpView {
public:
    // TODO: the pop-up. For now the scene is handed straight back.
    static void initWithParameters(GameControllerView& scene) {
        scene.interfaceLayer->setPosition(0, 0);
        scene.isSpinning = false;
        scene.enableAllButtons();
    }
};
