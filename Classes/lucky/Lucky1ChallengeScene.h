#pragma once

#include "lucky/StatueChallenge.h"

/// The gamble of the idol beach: a green and a red statue under drifting clouds.
class Lucky1ChallengeScene final : public StatueChallenge {
public:
    Lucky1ChallengeScene();

private:
    void layOut() override;
    void animateTouch1(Side side) override;
    float animateObject(Side side, Pose pose, float wait) override;
    void animateFrog(engine::Rect picked) override;

    /// Adds a drifting cloud somewhere in the sky.
    engine::SpritePtr getCloud();
    /// Sends a cloud in from the left, and another every few seconds.
    void generateCloud();
};
