#pragma once

#include "bonus/plans/Prizes.h"

inline constexpr int kMaxStages = 4;
inline constexpr int kCellsPerStage = 3;

/// The outcome of a game that is played in stages, each of which reveals three cells at once.
///
/// Exactly one cell is the frog, and the stages after it are empty. It lies in the last stage, except in a plan that
/// is played because nothing better came up.
struct StagePlan {
    using Stage = std::array<int, kCellsPerStage>;

    PrizeTable prizeTable{};
    std::array<Stage, kMaxStages> stageCells{};
    int stageCount = kMaxStages;
    double plannedTotal = 0;  ///< What all cells are worth together.
};

/// Which of two equally good tries is kept.
enum class TieBreak { First, Last };

/// Takes the first of ten tries that has three stages or more and comes within 12 % of `prize`. Failing that it takes
/// the nearest such try within 50 %, or else the last one.
StagePlan planStages(double prize, double bet, TieBreak tieBreak);
