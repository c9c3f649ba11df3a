#pragma once

// What a big win is: a run that pays at least twice its bet. `multiple` is that win in whole bets.

inline constexpr int kBigWinLevels = 10;

/// 1 to `kBigWinLevels`.
int bigWinLevel(double multiple);

/// Enters a big win in the tourney scores, also in casual play.
void scoreBigWin(double multiple);
