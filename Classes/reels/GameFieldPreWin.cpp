// What happens on the still field before the won lines are shown one by one.

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "core/Audio.h"
#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "core/Screen.h"
#include "core/Tables.h"
#include "engine/Engine.h"
#include "reels/AnimationField.h"
#include "reels/DecidedField.h"
#include "reels/FieldOrder.h"
#include "reels/GameFieldView.h"
#include "reels/SwingLabel.h"
#include "reels/SymbolFrames.h"
#include "reels/WinLinesShow.h"
#include "slot/GameControllerView.h"

using namespace engine;

namespace {

constexpr int kStandInZ = 10;
constexpr int kPartnerZ = 11;

constexpr float kScatterSeconds = 25.0f / 24;
constexpr float kOrbSeconds = 0.3f;
constexpr float kLabelSeconds = 0.75f;
constexpr float kBurstSeconds = 0.25f;
/// The won lines start this long before the last symbol has finished.
constexpr float kOverlapSeconds = 0.2f;

// The frames are shown in the order given, and a number may occur more than once.
Action playFrames(int symbol, const std::vector<int>& frames, float secondsPerFrame) {
    auto animation = std::make_shared<Animation>();
    for (const int frame : frames) animation->frames.push_back(frameCache().find(symbolFrameName(symbol, frame)));
    animation->secondsPerFrame = secondsPerFrame;
    return animate(animation);
}

Action playWinFrames(int symbol, float secondsPerFrame) {
    // Five frames, there and back: 0.5 s at 0.1 s a frame, or 2/3 s at the 2/15 s used for a
    // scatter partner.
    return playFrames(symbol, {1, 2, 3, 2, 1}, secondsPerFrame);
}

Action playOpeningFrames(int symbol) {
    std::vector<int> frames(kOpeningFrameCount);
    std::iota(frames.begin(), frames.end(), 1);
    return playFrames(symbol, frames, 1.0f / 18);
}

/// Outside the field there is no pair.
int markAt(const GameFieldView::ScatterMarks& marks, FieldCell cell) {
    // Callers may pass a cell beyond the edge, as openScatterPairs does when it adds neighbour
    // offsets, so the check must come before the index is used.
    return cell.isInside() ? marks[cell.index()] : kNoPair;
}

Vec2 labelPosition(FieldCell cell) {
    return cellPosition(cell) - Vec2(0, 4 * fScaleN);
}

/// Once for every line that a joker helped to win.
void checkAndPlayWildSound(const GameFieldView::WonLines& lines) {
    const auto isJoker = [](FieldCell cell) { return decidedSymbol(cell) == kPlaySymbolJoker; };
    for (const wonLineRecord& line : lines) {
        if (std::ranges::any_of(runCells(line), isJoker)) playLocationEffect(Sound::Wild);
    }
}

/// The symbols of a win start one after another, within half a second.
float drawStagger() {
    return static_cast<float>(0.5 * randomUnit());
}

}  // namespace

void GameFieldView::beginWinSparkUp() {
    playEffect(Sound::BeforeWin);
}

// The parts run side by side, and each returns how long it has to be waited for, or 0 if it has
// nothing to show. The longest one sets the wait: pairs at 25/24 s and orbs at 0.3 s give about
// 1.04 s. When false is returned, `then` is not carried out.
bool GameFieldView::beginPreWinAnimation(const ScatterMarks& marks, double amount, const WonLines& lines,
                                         AfterPreWin then) {
    if (!animationField->hasCells()) return false;
    checkAndPlayWildSound(lines);
    if (amount == 0) spin.wildsFlipped = false;

    // Opened before the other parts start. Those stand in a braced list, which is evaluated from
    // left to right: orbs, advanced symbols, basic symbols, jokers.
    const float scatterSeconds = openScatterPairs(marks, amount);
    const std::vector<FieldCell> wonCells = runCells(lines);
    const float seconds =
        std::max({scatterSeconds, amount != 0 ? sendOrbsOff() : 0, burstAdvancedSymbols(wonCells),
                  animateBasicSymbols(wonCells), flipAllWildsOnAnimaionFieldWithWonLines(winShow->lines())});
    if (seconds <= 0) return false;

    after(seconds, [this, then] { performAfterScatterAnimationBlock(then); });
    // In free spins openScatterPairs returns 0, so the scene is not asked to show scatter money
    // there.
    if (scatterSeconds > 0) slotScene().animateMoneyForScatter();
    return true;
}

// The partners of scatter pairs are still invisible here, since flyPartnerInto does not bring
// their cells back; the fade does it for them and for any other cell that is not opaque.
void GameFieldView::performAfterScatterAnimationBlock(AfterPreWin then) {
    for (const FieldCell cell : animationField->cells()) {
        if (Sprite& sprite = animationField->sprite(cell); sprite.opacity() != kOpaque) sprite.run(fadeIn(0.1f));
    }
    if (then == AfterPreWin::ContinueDidStop) {
        slotScene().isSpinning = false;
        slotScene().continueDidStop();
    } else {
        slotScene().animateWonLinesDo();
    }
}

// Hides the cell's own sprite and puts a copy in its place, which can move or fade without
// disturbing the cell. The caller has to see to it that the copy is removed and the cell is shown
// again.
SpritePtr GameFieldView::addStandIn(FieldCell cell, int symbol, int z) {
    animationField->halt(cell);
    animationField->sprite(cell).setOpacity(0);
    SpritePtr standIn = animationField->addChild(Sprite::fromFrame(symbolFrameName(symbol)), z);
    standIn->setPosition(cellPosition(cell));
    standIn->setScale(realN);
    return standIn;
}

void GameFieldView::playOverCell(FieldCell cell, int symbol, const Action& animation) {
    const Action showCell = call([this, cell] { animationField->sprite(cell).setOpacity(kOpaque); });
    addStandIn(cell, symbol, kStandInZ)->run(sequence(animation, showCell, removeSelf()));
}

float GameFieldView::openScatterPairs(const ScatterMarks& marks, double amount) {
    const bool anyPair = std::ranges::any_of(marks, [](int mark) { return mark != kNoPair; });
    // In free spins the pairs pay nothing, and the field is built with them open.
    if (!anyPair || _cData->freeSpinMode) return 0;

    playEffect(Sound::Scatter);
    // A whole amount goes through formatMoney, any other gets two decimals: 12.5 becomes "12.50".
    const std::string text = amount == std::floor(amount) ? formatMoney(amount) : fmt::format("{:0.2f}", amount);
    const int symbol = locationScatterPairs[locationIndex].first;
    for (const FieldCell cell : kAllCells) {
        // The first cell of a pair drives the opening. Partners are found from it, by looking at
        // its neighbours.
        if (markAt(marks, cell) != kPairFirst) continue;
        playOverCell(cell, symbol, playOpeningFrames(symbol));
        replaceSymbol(cell, kPlaySymbolScatter);
        for (const CellOffset& offset : neighbourOffsets) {
            const FieldCell neighbour{cell.row + offset.rowOffset, cell.reel + offset.reelOffset};
            if (markAt(marks, neighbour) == kPairPartner) flyPartnerInto(cell, neighbour, text);
        }
    }
    return kScatterSeconds;
}

void GameFieldView::flyPartnerInto(FieldCell scatter, FieldCell partner, const std::string& amountText) {
    constexpr float kFlightSeconds = 1.0f / 3;
    const int symbol = locationScatterPairs[locationIndex].second;
    const Action flight = spawn(moveTo(kFlightSeconds, cellPosition(scatter)), fadeOut(kFlightSeconds));
    const Action pay =
        call([=, this] { addSwingLabel(*this, labelPosition(scatter), amountText, kLabelSeconds, true); });
    addStandIn(partner, symbol, kPartnerZ)
        ->run(sequence(spawn(playWinFrames(symbol, 2.0f / 15), sequence(flight, pay)), removeSelf()));
}

float GameFieldView::sendOrbsOff() {
    float seconds = 0;
    for (const FieldCell cell : kAllCells) {
        if (decidedSymbol(cell) != kPlaySymbolOrb) continue;
        animationField->fadeCell(cell, 0.1f, kOpaque);
        // Integer division drops the half: a bet of 25 shows "12 orbs".
        const std::string text = fmt::format("{} orbs", saturatedInt(_cData->BetNow) / 2);
        addSwingLabel(*this, labelPosition(cell), text, kLabelSeconds, true);
        slotScene().orbFlightFromFieldPos(convertToWorld(cellPosition(cell)), 1, 1);
        // The orbs leave at the same time, so more of them do not lengthen the wait.
        seconds = kOrbSeconds;
    }
    return seconds;
}

float GameFieldView::burstAdvancedSymbols(const std::vector<FieldCell>& cells) {
    float seconds = 0;
    for (const FieldCell cell : cells) {
        const int symbol = decidedSymbol(cell);
        // Together with animateBasicSymbols this splits the ordinary symbols at
        // kFirstAdvancedSymbol, so no cell is handled by both. Symbols outside the two ranges are
        // left alone.
        if (symbol < kFirstAdvancedSymbol || symbol >= kPlaySymbolOrdinalNum) continue;
        const float wait = drawStagger();
        after(wait, [this, cell] {
            particles.addPSystemName(*this, "Particles/AdvancedSymbolWin.plist", labelPosition(cell), kSymbolBurstZ,
                                     kBurstSeconds);
        });
        // The stagger counts towards the wait: 0.3 s of it gives 0.3 + 0.25 - 0.2 = 0.35 s. The
        // slowest cell decides.
        seconds = std::max(seconds, wait + kBurstSeconds - kOverlapSeconds);
    }
    return seconds;
}

float GameFieldView::animateBasicSymbols(const std::vector<FieldCell>& cells) {
    float seconds = 0;
    for (const FieldCell cell : cells) {
        const int symbol = decidedSymbol(cell);
        if (symbol < 0 || symbol >= kFirstAdvancedSymbol) continue;
        // The stagger is part of the action, so its duration already includes it: 0.3 + 0.5 gives
        // 0.8 s, and 0.6 s after the overlap is taken off.
        const Action animation = sequence(delay(drawStagger()), playWinFrames(symbol, 0.1f));
        playOverCell(cell, symbol, animation);
        seconds = std::max(seconds, static_cast<float>(animation.duration()) - kOverlapSeconds);
    }
    return seconds;
}
