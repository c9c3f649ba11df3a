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

/// One place of the field. Row 0 is the top one and reel 0 the leftmost.
struct FieldCell {
    int row = 0;
    int reel = 0;

    constexpr bool isInside() const { return row >= 0 && row < kRowCount && reel >= 0 && reel < kReelCount; }
    /// Its place in a list that runs row by row, such as `GameData::scatterMarks`.
    constexpr int index() const { return row * kReelCount + reel; }
    bool operator==(const FieldCell&) const = default;
};

/// Every cell, reel by reel from the left and down each reel.
inline constexpr auto kAllCells = [] {
    std::array<FieldCell, kCellCount> cells;
    for (int i = 0; i < kCellCount; ++i) cells[i] = {i % kRowCount, i / kRowCount};
    return cells;
}();

constexpr int countOnReel(const SymbolField& field, int reel, int symbol) {
    int count = 0;
    for (const auto& row : field) count += row[reel] == symbol;
    return count;
}

constexpr int countOnField(const SymbolField& field, int symbol) {
    int count = 0;
    for (int reel = 0; reel < kReelCount; ++reel) count += countOnReel(field, reel, symbol);
    return count;
}
