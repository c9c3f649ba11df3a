#pragma once

#include "reels/GameFieldView.h"

// TODO: the announcement. Until then the free spins start by themselves.
class FreeSpinsWait {
public:
    static void initWithNumSpins(int /*spins*/, engine::Node& parent) {
        GameFieldView::sharedFieldView()->dismissBigSpinSprites();
        parent.after(0.8f, [] { GameFieldView::sharedFieldView()->invokeBigSpinEndBlock(); });
    }
};
