#pragma once

#include "engine/input/Menu.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"

class LevelGauge;

/// The bottom display while free spins run: the level, what the free spins have won, the fixed bet, and a button that
/// counts the spins left and stops the reels early. It slides in when it enters the stage.
class FreeSpinInterface : public engine::Node {
public:
    static constexpr float kLeaveSeconds = 0.2f;

    bool init(float levelPercentage, engine::MenuItem::Callback spinAction);

    LevelGauge& levelGauge() const { return *freeLevelPanel; }
    void showTotalWin(double total);
    /// Shows the free spins left, with a bounce.
    void decrementFreeSpinCounter();
    /// Slides out and removes itself.
    void leave();

private:
    void addBetPanel();
    void lightUp();

    std::shared_ptr<LevelGauge> freeLevelPanel;
    engine::NodePtr currentWinPanel;
    engine::LabelPtr totalWinLabel;
    engine::LabelPtr freeSpinCounterLabel;
    engine::MenuItemPtr freeSpinButton;
    std::vector<engine::ParticlesPtr> glows;
};
