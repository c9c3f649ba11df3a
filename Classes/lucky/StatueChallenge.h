#pragma once

#include "lucky/LuckyChallenge.h"

/// What the two gambles with statues share: the picked statue fades away, and at a loss a frog drops into its place
/// while the glitter in the middle of the screen dies down.
class StatueChallenge : public LuckyChallenge {
protected:
    using LuckyChallenge::LuckyChallenge;

    void addGlitter(int z);
    void addAndBeginFrogAnimationAt(const std::string& pattern, engine::Vec2 from, float scale);

private:
    engine::ParticlesPtr sceneNode;  ///< The glitter.
};
