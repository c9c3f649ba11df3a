#pragma once

#include "bonus/PickScene.h"

/// The casket game. Twelve caskets stand on the steps of an altar, and the player opens one after another until the
/// frog jumps out.
class BonusGame2Scene : public PickScene {
public:
    BonusGame2Scene();

private:
    static constexpr int kCasketCount = 12;

    struct _bg2Box {
        engine::SpritePtr box;
        engine::SpritePtr lid;
        float prizeScale = 1;
    };

    void initBegin() override;
    void getBox(int index);
    void beginAnimations() override;
    void lightVases();
    /// Sweeps sparks over the window, from a height given as a fraction of the window's to the opposite one.
    engine::ParticlesPtr sweepMagic(float from);
    void animateBoxAppear();

    void boxAction(int index);
    /// Fades a casket into the picture of a code.
    engine::SpritePtr turnInto(int code, int index, float seconds);
    void makePaymentOrFrog(int index, const engine::SpritePtr& prize);
    void animationEnd();

    std::array<_bg2Box, kCasketCount> caskets;
    std::vector<engine::ParticlesPtr> vaseParticles;
};
