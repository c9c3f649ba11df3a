// Jokers that turn over, and the jackpot field, on which whole reels become jokers.

#include <algorithm>
#include <utility>

#include "core/Audio.h"
#include "core/CoinRain.h"
#include "core/Globals.h"
#include "core/Random.h"
#include "core/Screen.h"
#include "engine/Engine.h"
#include "reels/AnimationField.h"
#include "reels/DecidedField.h"
#include "reels/GameFieldView.h"
#include "reels/SlotReel.h"
#include "reels/SymbolFrames.h"
#include "reels/WinLinesShow.h"
#include "slot/GameControllerView.h"

using namespace engine;

namespace {

// One step above the cells' own order, so that the particles draw over the symbols.
constexpr int kOverCellZ = AnimationField::kCellZ + 1;
// Half of a joker's cross-fade; the whole change takes 1.2 seconds.
constexpr float kTurnSeconds = 0.6f;
/// The jackpot's lines wait this long, and as long again for every new joker.
constexpr float kJackpotPauseSeconds = 0.3f;

}  // namespace

float GameFieldView::flipAllWildsOnAnimaionFieldWithWonLines(const WonLines& lines) {
    // The flag is exchanged last, so a call without lines or cells leaves it unset and a later
    // call can still flip. Once it is set, calls return 0 until it is cleared, as
    // animateJackpotNewField does.
    if (lines.empty() || !animationField->hasCells() || std::exchange(spin.wildsFlipped, true)) return 0;

    float wait = 0;
    float seconds = 0;
    for (const FieldCell cell : runCells(lines)) {
        if (decidedSymbol(cell) != kPlaySymbolJoker || animationField->symbol(cell) == kFlippedJoker) continue;
        // A draw from 0 to 1 makes a gap of 0.025 to 0.125 seconds. It is added to the wait after
        // the flip, so the first joker turns at once and the others follow one by one.
        const float gap = static_cast<float>(0.025 + 0.1 * randomUnit());
        seconds = animationField->flipJoker(cell, wait, randomUnit() > 0.5);
        wait += gap;

        SlotReel& reel = *reels[cell.reel];
        // Ask the reel before its symbol is overwritten below: the particles are only for cells
        // where it did not already hold a joker.
        if (reel.getSymbolInAnimationSequence(cell.row) != kPlaySymbolJoker) {
            particles.add(*animationField, "Particles/FreeSpinsTransform.plist", cellPosition(cell), kOverCellZ);
        }
        reel.replaceSymbolInAnimationSequence(cell.row, kFlippedJoker);
        playEffect(Sound::WildFlip);
    }
    // What the last flipJoker call returned, not a sum; 0 when no joker turned. The jackpot run
    // uses it as its next delay.
    return seconds;
}

void GameFieldView::animateJackpotNewField(const SymbolField& field, const WonLines& lines, double jackpotWin) {
    jackpot = {lines, jackpotWin};
    stopIdle();
    moveAllToEndPoint();
    playEffect(Sound::JackpotStart);

    // With three new jokers this grows to 0.01 + 0.3 + 3 * 0.3 = 1.21 seconds. Jokers that already
    // lie on the field add nothing.
    float seconds = 0.01f + kJackpotPauseSeconds;
    for (const FieldCell cell : animationField->cells()) {
        const int symbol = field[cell.row][cell.reel];
        if (symbol == kPlaySymbolJoker && animationField->symbol(cell) != kPlaySymbolJoker) {
            turnIntoJoker(cell);
            seconds += kJackpotPauseSeconds;
        }
        if (symbol == kPlaySymbolJackpot) pulseJackpotSymbol(cell);
        // The next spin starts from what the player sees, opened scatters included.
        reels[cell.reel]->replaceSymbolInAnimationSequence(cell.row, animationField->symbol(cell));
    }
    after(seconds, [this] {
        // Jokers may have been flipped earlier in the spin; without this reset the call below
        // would return 0 and leave the new ones unturned.
        spin.wildsFlipped = false;
        fieldMode = FieldMode::Ordinary;
        after(flipAllWildsOnAnimaionFieldWithWonLines(winShow->lines()), [this] { animateJackpotNewFieldAction1(); });
    });
}

void GameFieldView::turnIntoJoker(FieldCell cell) {
    particles.add(*animationField, "Particles/Jackpot_Symbol_Mark_1,2sec.plist", cellPosition(cell), kOverCellZ);
    // The cell now owns the new sprite, so the old one has to remove itself. It stays for 0.6
    // seconds and fades out over the next 0.6, while the joker fades in.
    const SpritePtr old = animationField->renew(cell, kPlaySymbolJoker);
    old->run(sequence(spawn(fadeIn(0.1f), delay(kTurnSeconds)), fadeOut(kTurnSeconds), removeSelf()));
    animationField->sprite(cell).run(
        sequence(delay(kTurnSeconds), call([] { playEffect(Sound::JackpotTurnSymbol); }), fadeIn(kTurnSeconds)));
}

void GameFieldView::pulseJackpotSymbol(FieldCell cell) {
    particles.add(*animationField, "Particles/Jackpot_Win_Center.plist", cellPosition(cell), kOverCellZ + 1);
    animationField->sprite(cell).run(sequence(scaleTo(0.4f, 1.1f * realN), scaleTo(0.4f, realN)));
}

void GameFieldView::animateJackpotNewFieldAction1() {
    GameControllerView& scene = slotScene();
    scene.fadeMusicToPayouts();
    scene.addJackpotCombo(jackpot.win);

    // Forget any earlier rain, so that a win below one bet leaves endJackpotShow with none to
    // stop.
    coinRain.reset();
    if (const double multiple = _cData->spinWin / _cData->BetNow; multiple >= 1) {
        const auto rain = scene.addChild(CoinRain::initWithRatio(multiple));
        rain->setRunning(true);
        coinRain = rain;
    }
    after(0.1f, [this] { stopIdleAnimation(FieldAction::JackpotLines); });
}
