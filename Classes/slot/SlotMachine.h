#pragma once

#include <memory>
#include <vector>

#include "core/Symbols.h"
#include "engine/files/Value.h"
#include "slot/SpinState.h"
#include "slot/WonLine.h"
#include "slot/bet_hand.h"
#include "slot/velmor_distribution.h"

/// The rules of one location's slot machine, with no window, scene or sound: it takes the bet, decides each run
/// before any reel moves, prices the features and credits the win, all in the game-state record.
///
/// The slot scene derives from it and calls these operations between its animations; `zarnova-odds` calls the same
/// ones back to back. A whole spin goes:
///
///     runPrepare, earnRiskXP, bookStoppedRun, and then the first of these that applies:
///       a jackpot      finalizeJackpot, addJackpotCombo, endJackpot
///       a bonus game   enterBonusGame, (the game); free spins may follow
///       free spins     enterFreeSpins, {drawFreeSpin, bookFreeSpin, bookStoppedRun}..., finishFreeSpins
///     and last finalStage: finalizeRun, settleCredits, clearRun, checkStage.
class SlotMachine {
public:
    /// This many of its symbols start a feature.
    static constexpr int kFeatureSymbols = 3;
    static constexpr int kFreeSpinsAwarded = 10;
    /// A bet above this share of the credits is a spin of faith.
    static constexpr double kSpinOfFaithShare = 0.9;
    /// A win of this many bets is a big one.
    static constexpr int kBigWin = 2;

    SlotMachine();
    virtual ~SlotMachine() = default;

    /// Loads the distribution list of `locationIndex`. After a failed load the fields come from the reel strips.
    void loadLocation(const engine::ValueMap& list);

    // An ordinary spin.

    /// Takes the chosen bet and decides the run. False, with nothing taken, when the credits do not cover it.
    bool runPrepare();
    /// Raises the bet to the level's minimum and finds its place on the bet ladder.
    void updateBetIndex();
    /// Whether the bet just taken was more than half of the credits.
    bool isHighStakesSpin() const;
    /// Grants the experience for risking most of the credits, as the reels start.
    void earnRiskXP();
    /// Books the experience and the combo streak of a run whose reels have stopped, ordinary or free.
    /// True when it has won lines to present; those of a jackpot run wait for the jackpot field.
    bool bookStoppedRun();

    // The jackpot field.

    bool checkForJackPotspinsAndPrepareSpin() const;
    /// Turns the reels with a jackpot symbol into jokers, adds the new field's win and calls `showJackpotField`.
    void finalizeJackpot();
    /// Counts the jackpot as a step of the combo streak and adds the combo share to the run's win.
    void addJackpotCombo(double jackpotWin);
    /// Leaves the jackpot field for `finalStage`.
    void endJackpot();

    // The bonus game and free spins. Both start by crediting what the triggering run itself won.

    void enterBonusGame();
    /// Starts the pending free spins, first paying a bonus prize won with them. False when none are pending.
    bool enterFreeSpins();
    /// Whether another free spin is due.
    bool makeBonusSpin() const;
    /// Decides one free spin, whose win goes to `bscr`. Returns the field for the reels to stop on.
    SymbolField drawFreeSpin();
    /// Adds the free spin that has just stopped, with its combo share, to the total and counts it off.
    void bookFreeSpin();
    /// What the series pays for a sum `won` in its spins: multiplied and held within its bounds.
    double freeSpinsPay(double won) const;
    /// Ends free-spin mode and returns the total, as `freeSpinsPay` prices it, for `finalizeRun` to pay.
    double finishFreeSpins();

    // The end of a spin.

    /// Credits the run's win, the bonus prize and the free-spin total.
    void finalizeRun();
    /// Makes the credits whole, takes up the chosen bet, and enters the ready state or the cannot-spin state.
    void settleCredits();
    /// The credits as `finalizeRun` and `settleCredits` will leave them, once the run is over.
    double creditsAfterRun() const;
    /// What the count-up shows once the win of the run that has stopped is in: in free spins their winnings so far,
    /// with each spin's combo share, and otherwise the credits with the run's win.
    double totalAfterWin() const;
    /// Forgets the finished run's features and won lines.
    void clearRun();
    /// Raises the level when the experience suffices; true when it did.
    bool checkStage();

    // Lines, experience and luck.

    /// The number of lines the current run began with, whatever the lines button has done since.
    int playedLines() const;
    /// One line's win in credits. It is rounded, so the lines of a run need not add up to `linesWin`.
    double lineMoney(const wonLineRecord& line) const;
    double calcPaylinesResult(const std::vector<wonLineRecord>& lines) const;
    void addXPForLines();
    /// Adds `units` of experience, each worth up to one point by level and bet.
    void addXP(int units);
    /// Moves the combo streak on by a run's `win`; returns the combo share, in bets. A big win is judged by what the
    /// run pays: with the share only where `sharePaid`.
    double checkKillStreak(double win, bool sharePaid);
    /// Enters `income` in the luck meter, against the stake of a gamble if one is pending.
    void addToLuck(double income);

    // The field.

    /// The visible field of `locationIndex`, in the game-state record.
    static SymbolField& currentField();
    /// Whether `reel` of that field shows `symbol` in any row.
    static bool checkSymbol(int symbol, int reel);
    /// Rebuilds the five reel strips from the reel configuration in play.
    void calcMaxReels();
    void generateGameField(SymbolField& field);
    /// Marks the scatter pairs of the location's field and returns their number.
    int makeScatter();

    // What the rules tell the screen. Without one there is nothing to do.

    /// Uploads the player's standing to the room.
    virtual void updatePalyer(int /*levelUp*/) {}
    virtual void updateTotalNow() {}
    virtual void gameProgressCountsUp() {}
    virtual void updateLevelLabel() {}
    /// The last step of every spin.
    virtual void finalStage() = 0;

    std::shared_ptr<velmor_distribution> distribution;
    /// The line sets, at the player's choice. A change counts from the next run.
    std::shared_ptr<bet_hand> betHand;
    /// The won lines of the last evaluation.
    std::vector<wonLineRecord> wonLines;
    /// What they pay together, which their rounded amounts need not add up to. The jackpot field's are held within
    /// its bounds.
    double linesWin = 0;
    /// What the free spin booked last adds to the counter of the series: its win and combo share, less what passes
    /// the series' upper bound.
    double freeSpinGain = 0;

protected:
    /// The level's progress bar runs full.
    virtual void showLevelCompleted() {}
    /// `multiple` is what the run pays in whole bets.
    virtual void showCombo(int /*streak*/, bool /*bigWin*/, int /*multiple*/) {}
    /// `autoSpinMode` has just been switched off by two or more jackpot symbols.
    virtual void showAutoSpinStopped() {}
    /// Presents the location's field and `wonLines`; goes on with `addJackpotCombo` and then `endJackpot`.
    virtual void showJackpotField(double jackpotWin) = 0;

private:
    // SlotMachineOutcome.cpp
    double oneRunWithBet(double bet, int twoXFlag);
    double calcResult(const SymbolField& field);
    void calcSpec(spinState& run) const;
    void forceScheduledFeature(spinState& run);
    int checkBonusGames(spinState& run);
    void checkJackpot(spinState& run);
    void scoreOrbs(double orbs);

    // SlotMachineField.cpp
    void replaceFreeSpinsIfNeeed();
    void addSymbolAtRandomPlace(int symbol);
    void addSymbolAtAnyPlace(int symbol);
    void dropOrbs();
    void removeWildsIfPossible();

    // SlotMachineLuck.cpp
    bool checkStart();
    void advanceLuckCycle(double credits);
    double switchToEnd(double credits);
    void switchBackFromEnd(double credits);
    void switchToFreeSpinConfigIfNedded();
    void restoreToDefaultConfigIfNeeded();
    static void scheduleBonusSpin(int spin);
    static void scheduleBonusGame(int spin);
    /// Draws one of the two schedules anew, to a spin that the other does not have.
    static void rescheduleApart(void (*schedule)(int));

    // SlotMachineFeatures.cpp
    double featureBase(double multiplier) const;
    void creditTriggerWin();
    void holdReelsByJackPots();
    bool checkBonusSpins();
    bool finalizeBonusSpins();
    /// What the counter of the series shows for a sum `won`: never more than the series pays for it.
    double freeSpinsShown(double won) const;

    // SlotMachine.cpp
    void prepareResultOrdinary();
    double creditsFor(int lineBets) const;
    void addCredits(double amount);
    void creditSpinWin();
    void raiseLevel();

    /// The line sets, at the choice the current run began with.
    bet_hand runHand;
    /// The cells of the current free spin whose free-spin symbol became a joker.
    std::vector<FieldCell> freeSpinCells;
};
