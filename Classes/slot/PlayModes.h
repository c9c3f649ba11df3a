#pragma once

// The switches of the location being played. Loading its distribution list sets every one of them.

/// Where on a line a run of symbols has to lie.
enum PayLinesMode : int { kPayLeftAligned = 0, kPayLeftOrRightAligned = 1, kPayAnywhere = 2 };

/// Which of a line's winning symbols pay. Any value other than 0 pays them all.
enum PayType : int { kPayBestSymbol = 0, kPayEverySymbol = 1 };

/// Where the free-spin, bonus and jackpot symbols are counted.
enum SpecialSymbolMode : int { kCountOnPlayedLines = 0, kCountOnFieldAtMaxBet = 1, kCountOnField = 2 };

inline int payLinesMode = kPayLeftAligned;
inline int payType = kPayBestSymbol;
inline int specialSymbolMode = kCountOnPlayedLines;

/// What one scatter pair pays, in total bets.
inline double moneypotMultiplier = 0;

/// Feature prizes are multiples of the bet per line instead of the total bet.
inline bool bonusGamesBet = false;
