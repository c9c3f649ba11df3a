#pragma once

#include <array>

#include "core/Symbols.h"

/// A payline's row on each reel, 0 being the top.
using LinePattern = std::array<int, kReelCount>;

/// One winning line, as the reel field presents it. Its cells are (`rows[r]`, r) for the first `length` reels r of
/// `reels`.
struct wonLineRecord {
    int multiplier = 0;  ///< In bets per line.
    int length = 0;
    int symbol = 0;
    LinePattern rows{};
    std::array<int, kReelCount> reels{};  ///< In win order: a right-aligned run starts at reel 4.

    bool operator==(const wonLineRecord&) const = default;
};
