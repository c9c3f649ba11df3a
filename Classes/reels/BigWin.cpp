#include "reels/BigWin.h"

#include <algorithm>
#include <array>

#include "core/Globals.h"
#include "core/Numbers.h"
#include "slot/SlotMachine.h"

namespace {

/// The least multiples of the levels from 2 up.
constexpr std::array<double, kBigWinLevels - 1> kLevelMultiples{4, 6, 9, 12, 16, 20, 25, 30, 40};
/// The big-win tourney counts only wins of this many bets.
constexpr double kTourneyBigWin = 5;

}  // namespace

int bigWinLevel(double multiple) {
    return 1 + static_cast<int>(std::ranges::upper_bound(kLevelMultiples, multiple) - kLevelMultiples.begin());
}

void scoreBigWin(double multiple) {
    bigwinScore = std::max(bigwinScore, saturatedInt(multiple));
    if (multiple >= SlotMachine::kBigWin) addSaturated(maxwinScore, 1);
    if (gameMode == TourneyMode::MaxWin) score = std::max(score, saturatedInt(multiple));
    if (gameMode == TourneyMode::BigWin && multiple >= kTourneyBigWin) addSaturated(score, 1);
}
