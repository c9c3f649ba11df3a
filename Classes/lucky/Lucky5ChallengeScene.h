#pragma once

#include "lucky/LuckyChallenge.h"

/// The gamble of the lagoon: the picked coconut shell is lifted, and between rounds the two are shuffled.
class Lucky5ChallengeScene final : public LuckyChallenge {
public:
    Lucky5ChallengeScene();

private:
    void layOut() override;
    void animateTouch1(Side side) override;
    float animateObject(Side side, Pose pose, float wait) override;
    void animateCoinAt(engine::Vec2 picked) override;
    void animateFrog(engine::Rect picked) override;

    /// Swaps the shells and swaps them back, so left stays left.
    void animateShuffle();
};
