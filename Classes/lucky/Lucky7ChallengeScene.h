#pragma once

#include "lucky/TwoSignChallenge.h"

/// The gamble of the reef: the picked chest opens, full of gold or empty.
class Lucky7ChallengeScene final : public TwoSignChallenge {
public:
    Lucky7ChallengeScene();

private:
    void layOut() override;
    engine::SpritePtr makeSign() const override;
    void animateTouch1(Side side) override;
    float animateObject(Side side, Pose pose, float wait) override;
    void animateFrog(engine::Rect picked) override;
};
