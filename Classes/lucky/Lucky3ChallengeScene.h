#pragma once

#include "lucky/LuckyChallenge.h"

/// The gamble of the waterfall: two figures bob in the pool, and the picked one dives.
class Lucky3ChallengeScene final : public LuckyChallenge {
public:
    Lucky3ChallengeScene();

private:
    void layOut() override;
    void beginAnimations() override;
    void animateTouch1(Side side) override;
    float animateObject(Side side, Pose pose, float wait) override;
    void animateCoinAt(engine::Vec2 picked) override;
    void animateFrog(engine::Rect picked) override;

    /// Where a figure floats at rest, within its tap area.
    engine::Vec2 homeOf(Side side) const { return objectOn(side).contentSize().center(); }
    /// Has a figure play its idle frames now and then, for ever.
    void animateBaba(Side side);
    /// Has it bob, for ever.
    void animateMoveBaba(Side side);
};
