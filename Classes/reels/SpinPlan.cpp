/*
 * Decides, reel by reel from the left, when each one starts, how many symbols pass and how fast,
 * and gives a long run to those that follow two symbols of one feature.
 */
#include "reels/SpinPlan.h"

#include <algorithm>

namespace {

constexpr int kOrdinarySymbols = 16;
constexpr int kFreeSpinSymbols = 10;
constexpr int kSymbolsAfterWin = 32;
constexpr int kAnticipationSymbols = 64;
/// Each anticipating reel runs this many more than the one before.
constexpr int kAnticipationStep = 8;
constexpr int kSymbolsToAnticipate = 2;

}  // namespace

double getReelAnimationTime(int reel) {
    // Gives 27.4 for reel 0, 23 for reel 1 and 19.4 for reel 4.
    return 21 - (1.6 - 5.0 / (reel + 1) * 1.6) - 0.4 * reel;
}

SpinPlan planSpin(const SymbolField& field, FieldMode mode, bool afterWin) {
    const bool free = mode == FieldMode::FreeSpin;
    const int usualSymbols = afterWin ? kSymbolsAfterWin : (free ? kFreeSpinSymbols : kOrdinarySymbols);
    int longSymbols = afterWin ? kSymbolsAfterWin : kAnticipationSymbols;

    SpinPlan plan;
    float delay = 0;
    int freeSpinSymbols = 0;
    int bonusSymbols = 0;
    for (int reel = 0; reel < kReelCount; ++reel) {
        // Read before this reel's own symbols are counted, so that it reacts only to the reels
        // before it. The counts never fall, so the reels after it anticipate too, with 64, 72, 80
        // symbols, or 32, 40, 48 after a win.
        const bool anticipation = plan.preBonus;
        plan.reels[reel] = {.delay = delay,
                            .symbols = anticipation ? longSymbols : usualSymbols,
                            .speed = static_cast<float>(getReelAnimationTime(reel)),
                            .anticipation = anticipation};
        if (anticipation) longSymbols += kAnticipationStep;
        delay += 0.1f + 0.04f * static_cast<float>(reel);

        freeSpinSymbols += countOnReel(field, reel, kPlaySymbolFreeSpin);
        bonusSymbols += countOnReel(field, reel, kPlaySymbolBonus);
        plan.preBonus = !free && std::max(freeSpinSymbols, bonusSymbols) >= kSymbolsToAnticipate;
    }
    return plan;
}
