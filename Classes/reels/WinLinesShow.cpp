#include "reels/WinLinesShow.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/Audio.h"
#include "core/Numbers.h"
#include "core/Screen.h"
#include "engine/Engine.h"
#include "reels/AnimationField.h"
#include "reels/CylinderBars.h"
#include "reels/DecidedField.h"
#include "reels/FieldOrder.h"
#include "reels/FieldParticles.h"
#include "reels/MultiplierBubble.h"
#include "reels/SwingLabel.h"

using namespace engine;

namespace {

constexpr float kFirstStepSeconds = 0.15f;
constexpr float kShortestStepSeconds = 0.033f;
/// A show of more lines than this gains `kSpeedUpSeconds` a step from its first line to its last.
constexpr int kUnhurriedLines = 4;
constexpr float kSpeedUpSeconds = 0.09f;

constexpr int kFrameColours = 8;
constexpr int kDimmed = 128;
/// In bets.
constexpr double kWinForFire = 5;

constexpr std::string_view kEmptyFrame = "Normal_Background_Win_Frame_empty";
constexpr std::string_view kBarsTimer = "wonBars";

enum LightZ { kGlowZ = -3, kFlashZ = -2, kWhiteFlashZ = -1, kFrameZ = 1 };
constexpr int kLampSparksZ = 10;

Action swell(float seconds, float factor, Vec2 scale) {
    return sequence(scaleTo(seconds, factor * scale.x, factor * scale.y), scaleTo(seconds, scale.x, scale.y));
}

/// Sets a light's opacity, whatever it was doing.
void setLight(Sprite& light, int opacity) {
    light.stopAllActions();
    // Unlike a symbol it stretches, so that it fills its cell in a window of any shape.
    light.setScale(realX, realY);
    light.setOpacity(opacity);
}

}  // namespace

WinLinesShow::WinLinesShow(AnimationField& symbols, CylinderBars& bars, FieldParticles& particles)
    : _symbols(symbols), _bars(bars), _particles(particles) {}

float WinLinesShow::countUpSeconds(const std::vector<PricedLine>& lines) {
    // Besides a step for each symbol, a line takes two for its start and its label, and the counter a little longer.
    float steps = 0;
    for (const PricedLine& each : lines) steps += static_cast<float>(each.length) + 2.4f;
    return steps * kFirstStepSeconds;
}

void WinLinesShow::begin(std::vector<PricedLine> lines, double bet, double winBefore, std::function<void()> onEnd) {
    _lines = std::move(lines);
    _onEnd = std::move(onEnd);
    _lineIndex = -1;
    _aborted = false;
    _bet = bet;
    _shownWin = winBefore;
    _lastBubbleMultiple = kFirstBubbleMultiple - 1;
    _stepTime = kFirstStepSeconds;
    _stepDecrement = _lines.size() > kUnhurriedLines ? kSpeedUpSeconds / static_cast<float>(_lines.size()) : 0;

    for (const FieldCell cell : kAllCells) {
        lightsAt(cell) = {addLight(kEmptyFrame, cell, kGlowZ), addLight(kEmptyFrame, cell, kFlashZ),
                          addLight(kEmptyFrame, cell, kFrameZ)};
    }
    nextLine();
    _bars.reset();
    nextWonBarsAnimation();

    stopWinFire();
    if (totalMoney(_lines) >= kWinForFire * bet) {
        _fires = {_particles.addAcross(*parent(), "Particles/Win_Fire.plist", kFieldBottom, kWinFireZ),
                  _particles.addAcross(*parent(), "Particles/Win_Fire.plist", kFieldTop, kWinFireZ)};
    }
}

SpritePtr WinLinesShow::addLight(std::string_view frame, FieldCell cell, int z) {
    SpritePtr light = addChild(Sprite::fromFrame(frame), z);
    light->setPosition(cellPosition(cell));
    setLight(*light, 0);
    return light;
}

const PricedLine* WinLinesShow::followingLine() const {
    return _lineIndex + 1 < std::ssize(_lines) ? &_lines[_lineIndex + 1] : nullptr;
}

void WinLinesShow::nextLine() {
    if (_aborted || !followingLine()) {
        end();
        return;
    }
    ++_lineIndex;
    setLineContentAndBeginAnimation();
}

void WinLinesShow::setLineContentAndBeginAnimation() {
    const std::string winFrame = fmt::format("Normal_Background_Win_Frame{}", _winFrames.next(1, kFrameColours));
    _flashFrame = fmt::format("Normal_Background_Win_Flash{}", _flashFrames.next(1, kFrameColours));
    lightLamps(line().symbol);
    for (int step = 0; step < kReelCount; ++step) lightCell(step, winFrame);
    playEffect(Sound::PayoutMoney);

    std::vector<Action> steps;
    for (int step = 0; step < line().length; ++step) {
        steps.push_back(sequence(delay(_stepTime), call([this, step] { continueWithWinSymbols(step); })));
    }
    run(sequence(sequence(std::move(steps)), delay(_stepTime), call([this] { continueWithWinLabel(); })));
}

void WinLinesShow::lightCell(int step, std::string_view winFrame) {
    const FieldCell cell = lineCell(line(), step);
    const auto& [glow, flash, frame] = lightsAt(cell);

    const int symbol = decidedSymbol(cell);
    frame->setFrame(symbol == line().symbol || symbol == kPlaySymbolJoker ? winFrame : kEmptyFrame);
    setLight(*frame, _lineIndex == 0 ? 0 : kOpaque);
    frame->run(fadeIn(_stepTime));

    flash->setFrame(_flashFrame);
    setLight(*flash, step == 0 ? kOpaque : 0);
    if (step == 0) flash->run(fadeOut(2 * _stepTime));
    // The other cells keep the colour of the line before until their step comes.
    if (step == 0 || _lineIndex == 0 || glow->opacity() == 0) glow->setFrame(_flashFrame);
    setLight(*glow, step < line().length ? kOpaque : 0);

    for (int row = 0; row < kRowCount; ++row) {
        _symbols.fadeCell({row, cell.reel}, _stepTime, row == cell.row ? kOpaque : kDimmed);
    }
}

void WinLinesShow::continueWithWinSymbols(int step) {
    const FieldCell cell = lineCell(line(), step);
    const auto& [glow, flash, frame] = lightsAt(cell);
    glow->setFrame(_flashFrame);
    if (step > 0) {
        flash->setOpacity(kOpaque);
        flash->run(fadeOut(2 * _stepTime));
    }

    const int symbol = decidedSymbol(cell);
    const bool pulses =
        symbol < kPlaySymbolOrdinalNum || (symbol == kPlaySymbolJoker && line().symbol < kPlaySymbolOrdinalNum);
    if (pulses) _symbols.sprite(cell).run(swell(_stepTime, 1.2f, {realN, realN}));

    if (step == line().length - 1) {
        const SpritePtr white = addLight("Normal_Background_Win_Flash_white", cell, kWhiteFlashZ);
        white->setBlend(Blend::Additive);
        white->setOpacity(kDimmed);
        white->run(sequence(fadeOut(2 * _stepTime), removeSelf()));
        if (pulses) {
            for (const SpritePtr& light : {glow, flash, white, frame})
                light->run(swell(_stepTime, 1.1f, {realX, realY}));
        }
    }

    const auto sparks = _particles.addTimed(*parent(), "Particles/sparks1.plist", cellPosition(cell), kSparksZ, 0.6f);
    sparks->settings().speed.mean *= kFirstStepSeconds / _stepTime;
    playEffect(Sound::PayoutMoney);
}

void WinLinesShow::continueWithWinLabel() {
    const FieldCell last = lineCell(line(), line().length - 1);
    const Vec2 position = cellPosition(last) - Vec2(0, 2);
    const float seconds = followingLine() ? _stepTime * static_cast<float>(followingLine()->length + 5) : 0.75f;

    _shownWin += line().money;
    if (const int multiple = saturatedInt(_shownWin / _bet); multiple > _lastBubbleMultiple) {
        _lastBubbleMultiple = multiple;
        addMultiplierBubble(*parent(), multiple, last, seconds);
    }
    addSwingLabel(*parent(), position, formatMoney(line().money), seconds, false);
    fadeoutLineContent();

    _stepTime = std::max(_stepTime - _stepDecrement, kShortestStepSeconds);
    playEffect(Sound::PayoutAll);
    after(_stepTime, [this] { nextLine(); });
}

void WinLinesShow::fadeoutLineContent() {
    for (int reel = 0; reel < kReelCount; ++reel) {
        const int row = line().rows[reel];
        if (followingLine() && followingLine()->rows[reel] == row) continue;
        const auto& [glow, flash, frame] = lightsAt({row, reel});
        for (const SpritePtr& light : {glow, flash, frame}) light->run(fadeOut(_stepTime));
    }
}

void WinLinesShow::end() {
    _aborted = true;
    _lines.clear();
    removeAllChildren();
    _lights = {};
    dimLamps();
    _symbols.reFadeInAnimationSprites();
    std::exchange(_onEnd, nullptr)();
}

void WinLinesShow::lightLamps(int symbol) {
    const float wait = _lampSymbol >= 0 && _lampSymbol != symbol ? 0.1f : 0;
    dimLamps();
    _lampSymbol = symbol;

    for (const bool left : {true, false}) {
        const SpritePtr lamp = _symbols.addChild(Sprite::fromFrame(left ? "lightL" : "lightR"));
        lamp->setScale(realN);
        lamp->setOpacity(0);
        // The richer the symbol, the higher up the frame's posts its lamps are.
        const Size size = lamp->boundingBox().size;
        const float fromEdge = 0.09f * winSize.width - 0.115f * size.width;
        const float height = size.height * (1.3f + static_cast<float>(symbol) * (left ? 0.657f : 0.655f));
        lamp->setPosition(left ? fromEdge : winSize.width - fromEdge, height);
        lamp->run(sequence(delay(wait), fadeIn(0.15f)));
        _particles.addTimed(_symbols, "Particles/SideLamp.plist", lamp->position(), kLampSparksZ, wait + 0.3f);
        _lamps[left ? 0 : 1] = lamp;
    }
}

void WinLinesShow::dimLamps() {
    _lampSymbol = -1;
    for (auto& lit : _lamps) {
        const SpritePtr lamp = std::exchange(lit, {}).lock();
        if (!lamp) continue;
        lamp->stopAllActions();
        lamp->run(sequence(fadeOut(0.15f), removeSelf()));
    }
}

void WinLinesShow::nextWonBarsAnimation() {
    constexpr float kBlinkSeconds = 0.8f;
    if (_aborted) {
        _bars.fadeAll(0.1f);
        stopWinFire();
        return;
    }
    for (int reel = 0; reel < kReelCount; ++reel) {
        const int first = reel % 2 == 0 ? kOpaque : 0;
        _bars.bar(reel).run(sequence(fadeTo(kBlinkSeconds, first), fadeTo(kBlinkSeconds, kOpaque - first)));
    }
    scheduleOnce(kBarsTimer, 2 * kBlinkSeconds, [this] { nextWonBarsAnimation(); });
}

void WinLinesShow::stopWinFire() {
    for (auto& fire : _fires) stopParticles(fire);
}
