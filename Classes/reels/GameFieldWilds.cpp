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

constexpr int kOverCellZ = AnimationField::kCellZ + 1;
constexpr float kTurnSeconds = 0.6f;
/// The jackpot's lines wait this long, and as long again for every new joker.
constexpr float kJackpotPauseSeconds = 0.3f;

}  // namespace

float GameFieldView::flipAllWildsOnAnimaionFieldWithWonLines(const WonLines& lines) {
    if (lines.empty() || !_animationField->hasCells() || std::exchange(_spin.wildsFlipped, true)) return 0;

    float wait = 0;
    float seconds = 0;
    for (const FieldCell cell : runCells(lines)) {
        if (decidedSymbol(cell) != kPlaySymbolJoker || _animationField->symbol(cell) == kFlippedJoker) continue;
        const float gap = static_cast<float>(0.025 + 0.1 * randomUnit());
        seconds = _animationField->flipJoker(cell, wait, randomUnit() > 0.5);
        wait += gap;

        SlotReel& reel = *_reels[cell.reel];
        if (reel.resultSymbol(cell.row) != kPlaySymbolJoker) {
            _particles.add(*_animationField, "Particles/FreeSpinsTransform.plist", cellPosition(cell), kOverCellZ);
        }
        reel.replaceResultSymbol(cell.row, kFlippedJoker);
        playEffect(Sound::WildFlip);
    }
    return seconds;
}

void GameFieldView::animateJackpotNewField(const SymbolField& field, const WonLines& lines, double jackpotWin) {
    _jackpot = {lines, jackpotWin};
    stopIdle();
    moveAllToEndPoint();
    playEffect(Sound::JackpotStart);

    float seconds = 0.01f + kJackpotPauseSeconds;
    for (const FieldCell cell : _animationField->cells()) {
        const int symbol = field[cell.row][cell.reel];
        if (symbol == kPlaySymbolJoker && _animationField->symbol(cell) != kPlaySymbolJoker) {
            turnIntoJoker(cell);
            seconds += kJackpotPauseSeconds;
        }
        if (symbol == kPlaySymbolJackpot) pulseJackpotSymbol(cell);
        // The next spin starts from what the player sees, opened scatters included.
        _reels[cell.reel]->replaceResultSymbol(cell.row, _animationField->symbol(cell));
    }
    after(seconds, [this] {
        _spin.wildsFlipped = false;
        _fieldMode = FieldMode::Ordinary;
        after(flipAllWildsOnAnimaionFieldWithWonLines(_winShow->lines()), [this] { payJackpotField(); });
    });
}

void GameFieldView::turnIntoJoker(FieldCell cell) {
    _particles.add(*_animationField, "Particles/Jackpot_Symbol_Mark_1,2sec.plist", cellPosition(cell), kOverCellZ);
    const SpritePtr old = _animationField->renew(cell, kPlaySymbolJoker);
    old->run(sequence(spawn(fadeIn(0.1f), delay(kTurnSeconds)), fadeOut(kTurnSeconds), removeSelf()));
    _animationField->sprite(cell).run(
        sequence(delay(kTurnSeconds), call([] { playEffect(Sound::JackpotTurnSymbol); }), fadeIn(kTurnSeconds)));
}

void GameFieldView::pulseJackpotSymbol(FieldCell cell) {
    _particles.add(*_animationField, "Particles/Jackpot_Win_Center.plist", cellPosition(cell), kOverCellZ + 1);
    _animationField->sprite(cell).run(sequence(scaleTo(0.4f, 1.1f * realN), scaleTo(0.4f, realN)));
}

void GameFieldView::payJackpotField() {
    GameControllerView& scene = slotScene();
    scene.fadeMusicToPayouts();
    scene.addJackpotCombo(_jackpot.win);

    _coinRain.reset();
    if (const double multiple = _cData->spinWin / _cData->BetNow; multiple >= 1) {
        const auto rain = scene.addChild(CoinRain::initWithRatio(multiple));
        rain->setRunning(true);
        _coinRain = rain;
    }
    after(0.1f, [this] { stopIdleAnimation(FieldAction::JackpotLines); });
}
