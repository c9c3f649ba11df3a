#pragma once

#include "lucky/TwoSignChallenge.h"

/// The gamble of the pirate cove: two marked spots in the sand, each with a shovel that digs it up.
class Lucky6ChallengeScene final : public TwoSignChallenge {
public:
    Lucky6ChallengeScene();

private:
    void layOut() override;
    void animateTouch1(Side side) override;
    float animateObject(Side side, Pose pose, float wait) override;
    void animateFrog(engine::Rect picked) override;

    void dig(Side side);
    void putShovelsBack();

    BySide<engine::SpritePtr> _shovels;
};
