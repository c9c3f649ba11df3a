#pragma once

#include "bonus/BonusScene.h"
#include "bonus/plans/StagePlan.h"

/// The palm game. A tap on one of three palms shakes the next stage of the plan into its basket, fruit by fruit, until
/// the frog falls out.
class BonusGame5Scene : public BonusScene {
public:
    BonusGame5Scene();

private:
    struct Palm {
        engine::SpritePtr tree;
        engine::MenuItemPtr tapArea;
        engine::SpritePtr questionMark;
    };

    /// The way of one item from a crown to the basket.
    struct Fall {
        engine::Vec2 from;
        engine::Vec2 to;
        float wait;
    };

    void initBegin() override;
    void addPalm(int index);
    double makePlan(double prize) override;
    void beginAnimations() override;
    void enableAllBoxes(bool enabled);
    /// Here the call to action is the question marks.
    void pulseCTA() override;
    void fadeCTA() override;

    void palmAction(int index);
    /// Drops the next stage from that palm.
    void palmAction1(int index);
    void dropFruit(int code, const Fall& fall, engine::Vec2 basket);
    void dropFrog(Fall fall);
    /// Lets an item appear in the crown, grow to `scale` and fall; `landed` follows.
    static void drop(engine::Node& item, float scale, const Fall& fall, engine::Action landed);

    StagePlan plan;
    int stageIndex = 0;
    std::vector<Palm> palms;
};
