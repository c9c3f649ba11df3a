#pragma once

#include "bonus/BonusScene.h"
#include "bonus/plans/StatuePlan.h"

/// The statue game. The player picks one question mark on each of three steps; then the statue comes down and offers
/// two discs, and the one picked doubles or quadruples the win.
class BonusGame8Scene : public BonusScene {
public:
    BonusGame8Scene();

private:
    struct Disc {
        engine::SpritePtr sprite;
        engine::MenuItemPtr item;
        engine::Vec2 rest;
    };

    void initBegin() override;
    void addStatue();
    void addDisc(Disc& disc, const std::string& frame, float across);
    double makePlan(double prize) override;
    bool paysPlannedTotal() const override { return false; }
    void onExit() override { stopRumble(); }

    // The three turns.
    void addQmarks();
    void touchQmark(int tapped);
    /// Reveals and pays the turn's prize.
    void touchQmarkAction(int turn, engine::Vec2 place);
    /// Flashes a decoy where a mark was passed over.
    void touchQmarkAction2(engine::Vec2 place, float wait);

    // The multiplier.
    /// The statue moves with a rumble and a rain of dirt.
    void moveStatue(engine::Vec2 place, float scale);
    void stopRumble();
    void moveStatueToEnd();
    /// The statue has come down and offers its discs.
    void moveStatueToEndAction();
    void diskAction(const Disc& tapped);
    /// The multiplier's picture leaves its disc and flies to the win panel.
    void animateCoinWith(const engine::SpritePtr& picture);

    StatuePlan plan;
    int turnIndex = 0;
    std::vector<engine::MenuItemPtr> marks;
    engine::SpritePtr hint;
    engine::SpritePtr statue;
    engine::Vec2 statueStart;
    engine::Vec2 statueEnd;
    Disc leftDisc;
    Disc rightDisc;
    int rumbleSound = 0;
};
