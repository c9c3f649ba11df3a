#pragma once

#include "core/Globals.h"
#include "reels/FieldGeometry.h"

/// What the run's field holds in a cell. The screen may show another picture there: an opened scatter, a joker's
/// richer side, or a free-spin symbol that counts as a joker.
inline int decidedSymbol(FieldCell cell) {
    return _cData->GameField[locationIndex][cell.row][cell.reel];
}
