#include "lucky/LuckyChallenge.h"

#include "reels/GameFieldView.h"

// TODO: the gambles. Until then the stake is collected at once.
void LuckyChallenge::openForLocation(double stake, engine::Node& parent) {
    parent.after(1, [stake] { GameFieldView::sharedFieldView()->completeAction(stake); });
}
