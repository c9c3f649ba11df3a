#pragma once

#include <array>

/// What a cell of the field can show. Saved games and location lists carry these numbers.
enum kPlaySymbol : int {
    kPlaySymbolOrdinalNum = 9,  ///< The ordinary symbols are the numbers below this one.
    kPlaySymbolJoker = 9,
    kPlaySymbolFreeSpin = 10,
    kPlaySymbolBonus = 11,
    kPlaySymbolJackpot = 12,
    kPlaySymbolOrb = 13,
    kPlaySymbolScatter = 15,  ///< The location's own scatter, shown during free spins.
};

inline constexpr int kRowCount = 4;
inline constexpr int kReelCount = 5;
inline constexpr int kCellCount = kRowCount * kReelCount;
inline constexpr int kLocationCount = 8;

/// The symbols that stand on the reel strips: everything below the orb.
inline constexpr int kStripSymbolCount = kPlaySymbolOrb;

/// The visible symbols of one machine as `field[row][reel]`; row 0 is the top one.
using SymbolField = std::array<std::array<int, kReelCount>, kRowCount>;
