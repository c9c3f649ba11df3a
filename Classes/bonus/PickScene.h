#pragma once

#include "bonus/BonusScene.h"
#include "bonus/plans/PickPlan.h"

/// A bonus game in which each pick reveals the next cell of a `PickPlan`, until the frog comes. What the player picks
/// decides only where a cell is shown.
class PickScene : public BonusScene {
protected:
    PickScene(Settings sceneSettings, PickRules pickRules) : BonusScene(std::move(sceneSettings)), rules(pickRules) {}

    /// The code that the pick being made reveals.
    int currentCell() const { return plan.pickCells[pickIndex]; }
    bool isFrogNext() const { return currentCell() == kFrogCell; }
    /// Pays the current cell, a prize, and moves on to the next.
    void payPick(engine::Vec2 position, float countSeconds = kCountSeconds);

    // The buttons of a game that is played by taps, numbered in the order added. Each can be picked once.

    /// It starts disabled.
    void addTarget(engine::MenuItemPtr item);
    const engine::MenuItemPtr& target(int index) const { return targets[index].item; }
    bool isPicked(int index) const { return targets[index].picked; }
    /// Uses a target up, and disables the others for the reveal.
    void pickTarget(int index);
    /// Enables those that have not been picked.
    void enableTargets();

private:
    struct Target {
        engine::MenuItemPtr item;
        bool picked = false;
    };

    double makePlan(double prize) override;

    PickRules rules;
    PickPlan plan;
    int pickIndex = 0;
    std::vector<Target> targets;
};
