#pragma once

#include "bonus/PickScene.h"

/// The ship game. A pirate ship fires at whichever of eight rings the player taps, and blasts a prize out of the cliff.
class BonusGame6Scene : public PickScene {
public:
    BonusGame6Scene();

private:
    void initBegin() override;
    void beginAnimations() override;
    /// The ship sails in and the panel comes up.
    void beginAnimationsAction1();
    /// The rings appear, in a random order.
    void beginAnimationsAction2();

    void ringAction(int ring);
    /// The ball hits.
    void ringAction1(int ring);
    /// One of the two pictures of the damage behind a ring; it is still unseen.
    engine::SpritePtr addDamage(int ring, int picture);
    void makePaymentOrFrog(int ring);

    engine::Vec2 onScreen(engine::Vec2 design) const { return {design.x * bgScaleX, design.y * bgScaleY}; }
    engine::Vec2 shotTarget(int ring) const;

    engine::SpritePtr shipSprite;
    engine::Vec2 shipBase;
    std::vector<engine::SpritePtr> questionMarks;
};
