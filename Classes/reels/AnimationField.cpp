/*
 * Keeps one sprite and its symbol number for each cell, and runs the dimming and flipping on them.
 * The cell table always names the current sprite, while the node's children may also include
 * sprites that `renew` has replaced. Actions that would conflict are ended through `halt`, which
 * first brings a flip to its final state.
 */
#include "reels/AnimationField.h"

#include "core/Screen.h"
#include "engine/Engine.h"
#include "reels/SymbolFrames.h"

using namespace engine;

namespace {

constexpr int kFlipAction = 1;
constexpr float kHalfFlipSeconds = 0.17f;

}  // namespace

void AnimationField::build(const SymbolField& symbols) {
    clear();
    for (const FieldCell cell : kAllCells) addCell(cell, symbols[cell.row][cell.reel]);
}

void AnimationField::clear() {
    removeAllChildren();
    // This releases the sprites and makes `hasCells` false, so that `cells` yields nothing.
    stillCells = {};
}

void AnimationField::addCell(FieldCell cell, int symbol) {
    const SpritePtr picture = addChild(Sprite::fromFrame(symbolFrameName(symbol)), kCellZ);
    picture->setPosition(cellPosition(cell));
    picture->setScale(realN);
    at(cell) = {picture, symbol};
}

void AnimationField::setSymbol(FieldCell cell, int symbol) {
    at(cell).symbol = symbol;
    sprite(cell).setFrame(symbolFrameName(symbol));
}

SpritePtr AnimationField::renew(FieldCell cell, int symbol) {
    // A flip changes its picture by cell, not by sprite. Left running on the old sprite, it would
    // put the joker on the new one.
    halt(cell);
    SpritePtr old = at(cell).sprite;
    addCell(cell, symbol);
    sprite(cell).setOpacity(0);
    return old;
}

// The picture is exchanged while the sprite is at a thousandth of its size along one axis. With a
// wait of 0.5 the result is 0.5 + 2 * 0.17 = 0.84 seconds.
float AnimationField::flipJoker(FieldCell cell, float wait, bool aboutUprightAxis) {
    const Vec2 onEdge = (aboutUprightAxis ? Vec2(0.001f, 1) : Vec2(1, 0.001f)) * realN;
    sprite(cell).run(sequence(delay(wait), scaleTo(kHalfFlipSeconds, onEdge.x, onEdge.y),
                              call([this, cell] { setSymbol(cell, kFlippedJoker); }), scaleTo(kHalfFlipSeconds, realN)),
                     kFlipAction);
    return wait + 2 * kHalfFlipSeconds;
}

bool AnimationField::isFlipping(FieldCell cell) const {
    return sprite(cell).isRunningAction(kFlipAction);
}

void AnimationField::halt(FieldCell cell) {
    // This has to be asked before the actions are stopped, since a stopped flip can no longer be
    // recognised. A flip still in its wait counts too and is completed at once.
    if (isFlipping(cell)) {
        setSymbol(cell, kFlippedJoker);
        sprite(cell).setScale(realN);
    }
    sprite(cell).stopAllActions();
}

void AnimationField::fadeCell(FieldCell cell, float seconds, int opacity) {
    halt(cell);
    sprite(cell).run(spawn(fadeTo(seconds, opacity), scaleTo(seconds, realN)));
}

void AnimationField::reFadeInAnimationSprites() {
    for (const FieldCell cell : cells()) {
        if (sprite(cell).opacity() != kOpaque) fadeCell(cell, 0.3f, kOpaque);
    }
}
