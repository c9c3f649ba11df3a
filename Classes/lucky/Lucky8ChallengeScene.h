#pragma once

#include "lucky/StatueChallenge.h"

/// The gamble of the volcano: two statues, at whose feet fire bursts out before each further round.
class Lucky8ChallengeScene final : public StatueChallenge {
public:
    Lucky8ChallengeScene();

private:
    void layOut() override;
    void animateTouch1(Side side) override;
    float animateObject(Side side, Pose pose, float wait) override;
    void animateFrog(engine::Rect picked) override;

    /// Lights the fires.
    void animateObjectAction1();
};
