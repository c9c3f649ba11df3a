#pragma once

#include "lucky/LuckyChallenge.h"

/// The gamble of the temple: the picked door slides up into the wall, and the medal or a frog stands in the doorway.
class Lucky2ChallengeScene final : public LuckyChallenge {
public:
    Lucky2ChallengeScene();

private:
    void layOut() override;
    float animateObject(Side side, Pose pose, float wait) override;
    void animateCoinAt(engine::Vec2 picked) override;
    void animateFrog(engine::Rect picked) override;

    BySide<engine::Vec2> _closedPositions;
    BySide<Pose> _poses{Pose::Closed, Pose::Closed};
};
