#pragma once

#include <array>

#include "core/Symbols.h"
#include "reels/FieldMode.h"

/// How one reel is to run.
struct ReelRun {
    float delay = 0;  ///< Seconds before it starts.
    int symbols = 0;  ///< Passing between those that it shows and its result.
    float speed = 0;  ///< Symbols a second.
    /// It runs long, because the reels before it show two of the three symbols of a feature.
    bool anticipation = false;
};

/// The timing of a whole spin.
struct SpinPlan {
    std::array<ReelRun, kReelCount> reels;
    /// The field holds two symbols of a feature, even if too far to the right for any reel to anticipate.
    bool preBonus = false;
};

/// Symbols a second; the later a reel, the slower it runs.
double getReelAnimationTime(int reel);

/// The spin that follows a win runs longer, and anticipates less.
SpinPlan planSpin(const SymbolField& field, FieldMode mode, bool afterWin);
