#pragma once

#include <span>

#include "engine/nodes/Sprite.h"
#include "reels/FieldGeometry.h"

/// The reel field at rest: one still sprite a cell, which the presentations dim, pulse and turn over, and whatever
/// they lay on top. All of it lives from one stop of the reels to their next start.
class AnimationField : public engine::Node {
public:
    static constexpr int kCellZ = 1;

    bool hasCells() const { return stillCells[0].sprite != nullptr; }
    /// Every cell, or none while the reels are shown.
    std::span<const FieldCell> cells() const { return std::span(kAllCells).first(hasCells() ? kCellCount : 0); }
    void build(const SymbolField& symbols);
    void clear();

    // All of these need the cells to be there.

    engine::Sprite& sprite(FieldCell cell) const { return *at(cell).sprite; }
    int symbol(FieldCell cell) const { return at(cell).symbol; }
    void setSymbol(FieldCell cell, int symbol);
    /// Gives the cell a new, transparent sprite and returns the old one, which stays until it is removed.
    engine::SpritePtr renew(FieldCell cell, int symbol);

    /// Turns a joker over to its richer side after `wait`. Returns the seconds until it has turned.
    float flipJoker(FieldCell cell, float wait, bool aboutUprightAxis);
    bool isFlipping(FieldCell cell) const;
    /// Stops the cell's actions. A flip is completed, so that no joker stays on edge.
    void halt(FieldCell cell);
    /// Halts the cell and brings it to the opacity, at its normal size.
    void fadeCell(FieldCell cell, float seconds, int opacity);

    /// Fades every dimmed cell back in.
    void reFadeInAnimationSprites();

private:
    struct Cell {
        engine::SpritePtr sprite;
        int symbol = 0;
    };

    Cell& at(FieldCell cell) { return stillCells[cell.index()]; }
    const Cell& at(FieldCell cell) const { return stillCells[cell.index()]; }
    void addCell(FieldCell cell, int symbol);

    std::array<Cell, kCellCount> stillCells;
};
