#pragma once

#include "engine/input/Menu.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"

/// The board at the foot of the map that counts down to the free coins, smokes and shakes when they are ready, and
/// pays them at a tap.
class FreeBonusBoard : public engine::Layer {
public:
    /// `onPaid` hears where the coins start from, once they are in the credits.
    bool init(float scale, std::function<void(engine::Vec2 from)> onPaid);

    engine::MenuItem& button() { return *bonusButton; }

protected:
    void onEnter() override;
    void update(float) override;

private:
    void showFirstBonusHint();
    void addSmokeAndShakeFreeBonus();
    void stopBonusShakeAnimation();
    void getBonus();
    void addLights();
    void explode();

    std::function<void(engine::Vec2)> paid;
    engine::Vec2 home;
    engine::MenuItemPtr bonusButton;
    engine::LabelPtr bonusTimeLabel;
    /// Set exactly while the board shakes.
    engine::ParticlesPtr bonusSmoke;
    engine::NodePtr firstBonusHint;
    /// Keeps "GET IT!" on the board until it bursts.
    int labelHoldFrames = 0;
};
