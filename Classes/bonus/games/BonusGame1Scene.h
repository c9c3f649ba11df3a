#pragma once

#include <optional>

#include "bonus/BonusScene.h"
#include "bonus/games/Surf.h"
#include "bonus/plans/StagePlan.h"

/// The stone game. In each stage the player drags three stones onto a grid in the sand; then a wave uncovers the grid,
/// and what lay under the stones is paid. The other cells show decoys.
class BonusGame1Scene : public BonusScene {
public:
    BonusGame1Scene();

private:
    struct Stone {
        engine::SpritePtr sprite;
        engine::Vec2 home;
        bool placed = false;
    };

    struct Cell {
        engine::SpritePtr highlight;
        /// What the wave uncovers; null for bare sand.
        engine::SpritePtr picture;
        int value = kEmptyCell;  ///< A code of the plan.
        bool hasStone = false;
    };

    void initBegin() override;
    void addCells();
    void addStones();
    double makePlan(double prize) override;
    void pulseCTA() override;
    void fadeCTA() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    /// The first free cell that the dragged stone touches; null when there is none.
    Cell* cellUnderStone();
    /// Lights the cells that hold a stone, and `offered` unless it is null.
    void lightCells(const Cell* offered);
    /// Ends the drag: the stone goes to `cell`, or home when that is null.
    void dropStone(Cell* cell);

    void runNextScenario();
    void setGameFieldByScenario(const StagePlan::Stage& stage);
    void showPrizes();
    void continueAfterBigWave();
    void nextStage();

    StagePlan plan;
    int stageIndex = 0;
    engine::SpritePtr gridSprite;
    /// In reading order.
    std::vector<Cell> gameField;
    std::array<Stone, kCellsPerStage> stones;
    /// Null when there is none.
    Stone* draggedStone = nullptr;
    engine::ParticlesPtr bubbles;
    std::optional<Surf> surf;
};
