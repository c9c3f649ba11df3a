#pragma once

#include <array>
#include <vector>

#include "engine/math/Geometry.h"
#include "slot/WonLine.h"

// Where things lie on the reel field, in window pixels.

/// The heights of the reel window's edges, as fractions of the window's.
inline constexpr float kFieldBottom = 0.17f;
inline constexpr float kFieldTop = 0.83f;

/// The x of a reel's centre line.
float getReelXPos(int reel);
engine::Vec2 cellPosition(int row, int reel);
inline engine::Vec2 cellPosition(FieldCell cell) {
    return cellPosition(cell.row, cell.reel);
}

/// The cell of a line on its `step`-th reel in win order.
inline FieldCell lineCell(const wonLineRecord& line, int step) {
    const int reel = line.reels[step];
    return {line.rows[reel], reel};
}
/// The cells that won a line, in win order.
std::vector<FieldCell> runCells(const wonLineRecord& line);
/// The cells that won any of the lines, each once, in the order of `kAllCells`.
std::vector<FieldCell> runCells(const std::vector<wonLineRecord>& lines);
