/*
 * Turns rows and reels into window positions, and won lines into the cells they cover.
 */
#include "reels/FieldGeometry.h"

#include <algorithm>

#include "core/Screen.h"

namespace {

constexpr double kFirstReelAcross = 0.18;
constexpr double kTopRowUp = 0.74;

}  // namespace

float getReelXPos(int reel) {
    return static_cast<float>(reel * symbolHorizontalPlace + kFirstReelAcross * winSize.width);
}

// Row 0 is the top one, and higher rows lie further down.
engine::Vec2 cellPosition(int row, int reel) {
    return {getReelXPos(reel), kTopRowUp * winSize.height - row * symbolVerticalPlace};
}

std::vector<FieldCell> runCells(const wonLineRecord& line) {
    std::vector<FieldCell> cells;
    cells.reserve(kReelCount);
    for (int step = 0; step < line.length; ++step) cells.push_back(lineCell(line, step));
    return cells;
}

// Walking over the field rather than the lines gives each cell once, even where lines cross, and
// keeps the order of `kAllCells`.
std::vector<FieldCell> runCells(const std::vector<wonLineRecord>& lines) {
    std::vector<FieldCell> cells;
    for (const FieldCell cell : kAllCells) {
        const auto wins = [cell](const wonLineRecord& line) { return std::ranges::count(runCells(line), cell) > 0; };
        if (std::ranges::any_of(lines, wins)) cells.push_back(cell);
    }
    return cells;
}
