#pragma once

/// The outcome of one run of the reels, decided before any of them moves.
struct spinState {
    double totalWin = 0;      ///< Line win plus money pot, in credits.
    int freeSpinSymbols = 0;  ///< The three feature symbols, as the location's special-symbol mode counts them.
    int bonusSymbols = 0;
    int jackpotSymbols = 0;
    double orbs = 0;  ///< Orbs on the final field.
    double bet = 0;
    int twoXFlag = 0;
    int freeSpinsAwarded = 0;
    int bonusLevel = 0;  ///< 1 to 3 when the run wins a bonus game, else 0.
    int jackpotUnits = 0;
    int scatterPairs = 0;  ///< Neighbouring cells of the location's pair; each pays the money pot once.
};
