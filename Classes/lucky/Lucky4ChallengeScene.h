#pragma once

#include "lucky/TwoSignChallenge.h"

/// The gamble of the jungle: an elephant walks to the picked heap of leaves. If it falls into the pit below them the
/// player has won; if it walks on, lost.
class Lucky4ChallengeScene final : public TwoSignChallenge {
public:
    Lucky4ChallengeScene();

private:
    void layOut() override;
    void beginAnimations() override;
    void animateTouch1(Side side) override;
    float animateObject(Side side, Pose pose, float wait) override;
    void animateFrog(engine::Rect picked) override;

    void addScenery();
    /// Has the elephant idle until its actions are stopped.
    void beginSlonStandAnimation();

    // Each of these returns the seconds that the round waits for it.
    float walkIntoPit(Side side);
    float walkPast(Side side);
    float dropBack();

    engine::Action walkTo(Side side) const;
    engine::Action squash() const;

    engine::SpritePtr elephant;
    engine::Vec2 elephantHome;
    engine::Size _elephantSize;
    BySide<engine::SpritePtr> _holes;
};
