#pragma once

#include "bonus/PickScene.h"

/// The toucan game. Each of sixteen circles may hide a fruit, which flies into the toucan's beak and pays a prize.
class BonusGame4Scene : public PickScene {
public:
    BonusGame4Scene();

private:
    static constexpr int kSide = 4;
    static constexpr int kCircleCount = kSide * kSide;

    void initBegin() override;
    void addTukan();
    void initGameField();
    void beginAnimations() override;
    void playCountTick() override;

    void circlesAppear();
    void qMarksFadeIn();
    /// Opens the turn for taps.
    void beginRoundAnimationAction();
    void beginTukanSitAnimation();
    void showTukanEating(bool eating);

    void circleAction(int index);
    void circlePressAnimation(int index);
    /// The picture that springs from a circle; it is still unseen.
    engine::SpritePtr addFind(std::string_view frame, int index);
    void eatFuitForm(int index);
    void makeEndOff(int index);

    std::array<engine::SpritePtr, kCircleCount> questionMarks;
    engine::SpritePtr tukanSitting;
    engine::SpritePtr tukanEating;
    engine::Vec2 tukanPerch;
    engine::Vec2 beakPoint;
    engine::Vec2 fieldMiddle;
    engine::ParticlesPtr fieldMiddleParticles;
    int countSteps = 0;
};
