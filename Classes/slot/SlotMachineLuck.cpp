// The luck cycle of reel configurations, the feature schedules, the combo streak and the luck meter.
//
// The reel configurations fill the strips that scroll past. They decide a field only when the location's
// distribution list has failed to load.

#include <algorithm>

#include "core/GameConfig.h"
#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "slot/SlotMachine.h"

namespace {

// A streak that reaches this length still earns its share, 0.8 of a bet, and then the count starts
// over, so the next win is a first one again.
constexpr int kLongestStreak = 9;
constexpr double kComboSharePerWin = 0.1;

/// Every this many spins, one plays the doubled configuration.
int twoXPeriod() {
    // The two branches meet: level 11 gives 11 / 3 + 7 = 10, the same as level 10, and level 30
    // gives 17.
    return playerLevel() <= 10 ? 10 : playerLevel() / 3 + 7;
}

}  // namespace

bool SlotMachine::checkStart() {
    GameData& data = *_cData;
    // A refused spin is not counted, neither as a spin nor in the luck cycle, but it does put the
    // default configuration back.
    if (data.z_value < data.BetNow) {
        switchBackFromEnd(data.z_value);
        return false;
    }
    advanceLuckCycle(data.z_value);
    reseedRandom();
    if (data.twoXSpinFlag == 0) {
        addSaturated(data.next2xCount, 1);
        if (data.next2xCount >= twoXPeriod()) {
            data.twoXSpinFlag = 1;
            data.next2xCount = 0;
        }
    }
    addSaturated(data.currentSpin, 1);
    data.moneyPayed += data.BetNow;
    data.prevLinesResult = data.lastLinesResult;
    data.lastLinesResult = 0;
    return true;
}

void SlotMachine::advanceLuckCycle(double credits) {
    GameData& data = *_cData;
    if (!data.anitifarmingOn) {
        addSaturated(data.lastLostCount, 1);
        if (data.lastLostCount >= data.noLossToSwitchCurrent) switchToEnd(credits);
        if (--data.anifarmingCount <= 0) {
            data.anifarmingCount = kLongPlaySpins;
            data.anitifarmingOn = true;
            switchToEnd(credits);
        }
    }
    // This part also runs on the spin that has just switched, so unless `anitifarmingOn` is set,
    // that spin already uses up one of `endSpinCount`.
    if (data.defaultConfig != kReelConfigEnd) return;

    if (credits <= data.moneyForSwitch) {
        switchBackFromEnd(credits);
        if (data.anitifarmingOn) data.anifarmingCount = kLongPlaySpins;
        // While `anitifarmingOn` is set the spin count stands still, and here the phase ends by
        // the credits alone.
        data.anitifarmingOn = false;
    } else if (!data.anitifarmingOn && data.endSpinCount > 0 && --data.endSpinCount == 0) {
        switchBackFromEnd(credits);
    }
}

double SlotMachine::switchToEnd(double credits) {
    GameData& data = *_cData;
    data.lastLostCount = 0;
    // Both are set, so that `restoreToDefaultConfigIfNeeded` comes back to this phase after a
    // feature. The strips are not rebuilt here; `calcMaxReels` does that.
    data.defaultConfig = data.playingReelConfig = kReelConfigEnd;
    data.endSpinCount = saturatedInt(data._ENDSPINCOUNTMIN + randomUnit() * data._ENDSPINCOUNTMINRANGE);
    data.noLossToSwitchCurrent = saturatedInt(
        data.noLossToSwitch + (data._NUMNOLOSSESS2SWITCHENDMIN - randomUnit() * data._NUMNOLOSSESS2SWITCHENDRANGE));
    data.moneyBeforeSwitch = credits;
    data.moneyForSwitch = (data._MONEYFORSWITCHBACKRANGE * randomUnit() + data._MONEYFORSWITCHBACKMINIMUM) * credits;
    return data.moneyForSwitch;
}

void SlotMachine::switchBackFromEnd(double credits) {
    GameData& data = *_cData;
    data.lastLostCount = 0;
    data.moneyBeforeSwitch = credits;
    data.defaultConfig = data.playingReelConfig = kReelConfigDefault;
    data.endSpinCount = 0;
    data.moneyForSwitch = 0;
}

void SlotMachine::switchToFreeSpinConfigIfNedded() {
    // `defaultConfig` keeps the phase of the luck cycle, to which the restore returns when the
    // series ends.
    _cData->playingReelConfig = kReelConfigFreeSpins;
    calcMaxReels();
}

void SlotMachine::restoreToDefaultConfigIfNeeded() {
    _cData->playingReelConfig = _cData->defaultConfig;
    calcMaxReels();
}

void SlotMachine::scheduleBonusSpin(int spin) {
    _cData->nextScheduledBonusSpin = drawScheduledSpin(spin);
}

void SlotMachine::scheduleBonusGame(int spin) {
    _cData->nextScheduledBonusGame = drawScheduledSpin(spin);
}

void SlotMachine::rescheduleApart(void (*schedule)(int)) {
    // At the very end of the spin counter both schedules saturate, and no redraw could part them.
    do {
        schedule(_cData->currentSpin);
    } while (_cData->nextScheduledBonusSpin == _cData->nextScheduledBonusGame &&
             _cData->nextScheduledBonusSpin != INT_MAX);
}

// With `killStreakCount` at 2, a win makes the streak 3 and the share 0.1 * 3 - 0.1 = 0.2 bets, or
// 10 credits at a bet of 50. A first win has no share, and a run without a win ends the streak.
// The share is only returned: `addJackpotCombo` and `bookFreeSpin` turn it into credits
// themselves.
double SlotMachine::checkKillStreak(double win, bool sharePaid) {
    GameData& data = *_cData;
    // Adding 1.0 makes the sum a double, so it cannot overflow before it is saturated.
    const int streak = win > 0 ? saturatedInt(data.killStreakCount + 1.0) : 0;
    const double share = streak > 1 ? kComboSharePerWin * streak - kComboSharePerWin : 0;
    data.lastKillStreak = streak;
    data.killStreakCount = streak >= kLongestStreak ? 0 : streak;

    // The big-win banner and the tourney's scores count no share that is not paid.
    const int multiple = saturatedInt((data.spinWin + (sharePaid ? data.BetNow * share : 0)) / data.BetNow);
    // `multiple` comes from `spinWin`, not from `win`: at a bet of 50, a `spinWin` of 90 with a
    // paid share of 0.2 makes 100, two bets, and so a big win.
    const bool bigWin = multiple >= kBigWin;
    if (bigWin || streak > 1) showCombo(streak, bigWin, multiple);

    if (streak > 0) {
        int& sessionRecord = data.sessionStats[kStatBiggestStreakWin];
        data.biggestWin = std::max(data.biggestWin, saturatedInt(win));
        sessionRecord = std::max(sessionRecord, saturatedInt(win));
    }
    return share;
}

void SlotMachine::addToLuck(double income) {
    bookLuck(income);
}
