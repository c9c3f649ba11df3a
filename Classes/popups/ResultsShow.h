#pragma once

#include "slot/GameControllerView.h"

class ResultsShow {
public:
    enum Mode : int { kAfterBonusGame = 1, kAfterFreeSpins = 2 };

    // TODO: the pop-up. For now the win is collected after a second.
    static void initWithFreeSpinsOrBonusGame(bool /*freeSpins*/, double /*win*/, GameControllerView& scene,
                                             double /*xp*/, Mode mode) {
        scene.after(1, [&scene, mode] {
            scene.removeChildByTag(GameControllerView::kBonusCoverTag);
            mode == kAfterBonusGame ? scene.continueAfterBonusGame() : scene.finalStage();
        });
    }
};
