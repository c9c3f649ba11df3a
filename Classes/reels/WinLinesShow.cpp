/*
 * Shows won lines one after another with lights, pulses, sparks, lamps and amounts. begin starts
 * two chains that run side by side. In the first, nextLine lights a line, continueWithWinSymbols
 * runs for each of its symbols, and continueWithWinLabel then schedules nextLine again, until no
 * line is left or winShowAborted is set and end cleans up and calls whenOver. In the second,
 * nextWonBarsAnimation repeats itself until it sees winShowAborted, then fades the bars and stops
 * the fire. stepTime paces the first chain and shrinks from line to line in long shows.
 */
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

float stepDecrementFor(std::size_t lines) {
    // Nine lines give 0.01 s a line, so the step goes from 0.15 s on the first to 0.07 s on the
    // ninth.
    return lines > kUnhurriedLines ? kSpeedUpSeconds / static_cast<float>(lines) : 0;
}

Action swell(float seconds, float factor, Vec2 scale) {
    return sequence(scaleTo(seconds, factor * scale.x, factor * scale.y), scaleTo(seconds, scale.x, scale.y));
}

/// Sets a light's opacity, whatever it was doing.
void setLight(Sprite& light, int opacity) {
    // A fade from the line before would otherwise run on over the new opacity. The scale is set
    // again because a swell may have been cut short.
    light.stopAllActions();
    // Unlike a symbol it stretches, so that it fills its cell in a window of any shape.
    light.setScale(realX, realY);
    light.setOpacity(opacity);
}

}  // namespace

WinLinesShow::WinLinesShow(AnimationField& symbols, CylinderBars& bars, FieldParticles& particles)
    : animationField(symbols), wonBars(bars), particles(particles) {}

float WinLinesShow::countUpSeconds(const std::vector<PricedLine>& lines) {
    // As the show goes: a line lights up, takes a step for each of its symbols and one for its label, and the next
    // line waits a step at its own pace.
    const float decrement = stepDecrementFor(lines.size());
    float step = kFirstStepSeconds;
    float seconds = 0;
    // Two lines of three symbols take 0.6 + 0.15 + 0.6 = 1.35 s, up to the last label. A change to
    // the waits in the show must be made here as well.
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (index > 0) seconds += step;
        seconds += static_cast<float>(lines[index].length + 1) * step;
        step = std::max(step - decrement, kShortestStepSeconds);
    }
    return seconds;
}

void WinLinesShow::begin(std::vector<PricedLine> lines, double bet, double winBefore, std::function<void()> onEnd) {
    shownLines = std::move(lines);
    whenOver = std::move(onEnd);
    lineIndex = -1;
    winShowAborted = false;
    runBet = bet;
    shownWin = winBefore;
    // One below the first multiple worth a bubble, so that this multiple itself still gets one.
    lastBubbleMultiple = kFirstBubbleMultiple - 1;
    stepTime = kFirstStepSeconds;
    stepDecrement = stepDecrementFor(shownLines.size());

    setLineAllFirstTextures();
    // The lights must exist by now. With no lines this ends the show at once: onEnd is called
    // before begin returns, and the bars only fade.
    nextLine();
    wonBars.reset();
    nextWonBarsAnimation();

    // The fire of an earlier show may still burn, since after end it is the next round of the bars
    // that puts it out.
    stopWinFire();
    // Only these lines count, without winBefore: at a bet of 20 they must pay 100 together.
    if (totalMoney(shownLines) >= kWinForFire * bet) {
        winFires = {particles.addAcross(*parent(), "Particles/Win_Fire.plist", kFieldBottom, kWinFireZ),
                    particles.addAcross(*parent(), "Particles/Win_Fire.plist", kFieldTop, kWinFireZ)};
    }
}

void WinLinesShow::setLineAllFirstTextures() {
    for (const FieldCell cell : kAllCells) {
        lightsAt(cell) = {addLight(kEmptyFrame, cell, kGlowZ), addLight(kEmptyFrame, cell, kFlashZ),
                          addLight(kEmptyFrame, cell, kFrameZ)};
    }
}

SpritePtr WinLinesShow::addLight(std::string_view frame, FieldCell cell, int z) {
    SpritePtr light = addChild(Sprite::fromFrame(frame), z);
    light->setPosition(cellPosition(cell));
    setLight(*light, 0);
    return light;
}

const PricedLine* WinLinesShow::followingLine() const {
    return lineIndex + 1 < std::ssize(shownLines) ? &shownLines[lineIndex + 1] : nullptr;
}

void WinLinesShow::nextLine() {
    if (winShowAborted || !followingLine()) {
        end();
        return;
    }
    ++lineIndex;
    setLineContentAndBeginAnimation();
}

void WinLinesShow::setLineContentAndBeginAnimation() {
    const std::string winFrame = fmt::format("Normal_Background_Win_Frame{}", winFrames.next(1, kFrameColours));
    flashFrame = fmt::format("Normal_Background_Win_Flash{}", flashFrames.next(1, kFrameColours));
    lightLamps(line().symbol);
    // Goes over all reels, even beyond the line's length, so that the glow there goes out and the
    // rows off the line are dimmed. flashFrame must be chosen before this.
    for (int step = 0; step < kReelCount; ++step) lightCell(step, winFrame);
    playEffect(Sound::PayoutMoney);

    std::vector<Action> steps;
    for (int step = 0; step < line().length; ++step) {
        // At a step of 0.15 s a line of three has its symbols at 0.15, 0.3 and 0.45 s, and its
        // label at 0.6 s.
        steps.push_back(sequence(delay(stepTime), call([this, step] { continueWithWinSymbols(step); })));
    }
    run(sequence(sequence(std::move(steps)), delay(stepTime), call([this] { continueWithWinLabel(); })));
}

void WinLinesShow::lightCell(int step, std::string_view winFrame) {
    const FieldCell cell = lineCell(line(), step);
    const auto& [glow, flash, frame] = lightsAt(cell);

    const int symbol = decidedSymbol(cell);
    frame->setFrame(symbol == line().symbol || symbol == kPlaySymbolJoker ? winFrame : kEmptyFrame);
    setLight(*frame, lineIndex == 0 ? 0 : kOpaque);
    frame->run(fadeIn(stepTime));

    flash->setFrame(flashFrame);
    setLight(*flash, step == 0 ? kOpaque : 0);
    if (step == 0) flash->run(fadeOut(2 * stepTime));
    // The other cells keep the colour of the line before until their step comes.
    if (step == 0 || lineIndex == 0 || glow->opacity() == 0) glow->setFrame(flashFrame);
    // Must follow the test above, which reads the opacity that this overwrites.
    setLight(*glow, step < line().length ? kOpaque : 0);

    for (int row = 0; row < kRowCount; ++row) {
        animationField.fadeCell({row, cell.reel}, stepTime, row == cell.row ? kOpaque : kDimmed);
    }
}

void WinLinesShow::continueWithWinSymbols(int step) {
    const FieldCell cell = lineCell(line(), step);
    const auto& [glow, flash, frame] = lightsAt(cell);
    glow->setFrame(flashFrame);
    // The first symbol had its flash a step earlier, in lightCell.
    if (step > 0) {
        flash->setOpacity(kOpaque);
        flash->run(fadeOut(2 * stepTime));
    }

    const int symbol = decidedSymbol(cell);
    // A joker pulses only on a line of an ordinary symbol.
    const bool pulses =
        symbol < kPlaySymbolOrdinalNum || (symbol == kPlaySymbolJoker && line().symbol < kPlaySymbolOrdinalNum);
    if (pulses) animationField.sprite(cell).run(swell(stepTime, 1.2f, {realN, realN}));

    if (step == line().length - 1) {
        const SpritePtr white = addLight("Normal_Background_Win_Flash_white", cell, kWhiteFlashZ);
        white->setBlend(Blend::Additive);
        // addLight leaves a light dark, so the opacity has to be set after it.
        white->setOpacity(kDimmed);
        white->run(sequence(fadeOut(2 * stepTime), removeSelf()));
        if (pulses) {
            for (const SpritePtr& light : {glow, flash, white, frame})
                light->run(swell(stepTime, 1.1f, {realX, realY}));
        }
    }

    const auto sparks =
        particles.addPSystemName(*parent(), "Particles/sparks1.plist", cellPosition(cell), kSparksZ, 0.6f);
    // The sparks keep up with the show: at a step of 0.1 s they fly 1.5 times as fast.
    sparks->settings().speed.mean *= kFirstStepSeconds / stepTime;
    playEffect(Sound::PayoutMoney);
}

void WinLinesShow::continueWithWinLabel() {
    const FieldCell last = lineCell(line(), line().length - 1);
    const Vec2 position = cellPosition(last) - Vec2(0, 2);
    // The next label comes about length + 2 steps later, so this one outlasts its arrival by some
    // three steps. Before a line of three, at 0.15 s a step, it gets 1.2 s.
    const float seconds = followingLine() ? stepTime * static_cast<float>(followingLine()->length + 5) : 0.75f;

    shownWin += line().money;
    // At a bet of 10 with nothing won before, lines of 15, 10 and 3 bring the total to 15, 25 and
    // 28. The multiples are 1, 2 and 2, so only the second line gets a bubble.
    if (const int multiple = saturatedInt(shownWin / runBet); multiple > lastBubbleMultiple) {
        lastBubbleMultiple = multiple;
        addMultiplierBubble(*parent(), multiple, last, seconds);
    }
    // The label belongs to the parent, so it floats on when end empties this node.
    if (line().money > 0) addSwingLabel(*parent(), position, formatMoney(line().money), seconds, false);
    fadeoutLineContent();

    stepTime = std::max(stepTime - stepDecrement, kShortestStepSeconds);
    playEffect(Sound::PayoutAll);
    after(stepTime, [this] { nextLine(); });
}

void WinLinesShow::fadeoutLineContent() {
    for (int reel = 0; reel < kReelCount; ++reel) {
        const int row = line().rows[reel];
        // A cell that the next line crosses too stays lit between the two.
        if (followingLine() && followingLine()->rows[reel] == row) continue;
        const auto& [glow, flash, frame] = lightsAt({row, reel});
        for (const SpritePtr& light : {glow, flash, frame}) light->run(fadeOut(stepTime));
    }
}

void WinLinesShow::end() {
    // Stays set after the show, which is how the bars' timer learns that it is over.
    winShowAborted = true;
    shownLines.clear();
    removeAllChildren();
    lights = {};
    dimLamps();
    animationField.reFadeInAnimationSprites();
    // Comes last and empties whenOver before the call, so that the callback can begin a new show
    // without its state being wiped. Calling an empty std::function throws, so begin needs a real
    // one.
    std::exchange(whenOver, nullptr)();
}

void WinLinesShow::lightLamps(int symbol) {
    // Must be read before dimLamps, which sets lampSymbol to -1. New lamps wait only while those
    // of another symbol go out.
    const float wait = lampSymbol >= 0 && lampSymbol != symbol ? 0.1f : 0;
    dimLamps();
    lampSymbol = symbol;

    for (const bool left : {true, false}) {
        const SpritePtr lamp = animationField.addChild(Sprite::fromFrame(left ? "lightL" : "lightR"));
        lamp->setScale(realN);
        lamp->setOpacity(0);
        // The richer the symbol, the higher up the frame's posts its lamps are.
        const Size size = lamp->boundingBox().size;
        const float fromEdge = 0.09f * winSize.width - 0.115f * size.width;
        // For symbol 2 the left lamp is at 1.3 + 2 * 0.657 = 2.614 lamp heights. The size is
        // measured after setScale, so it includes the scale.
        const float height = size.height * (1.3f + static_cast<float>(symbol) * (left ? 0.657f : 0.655f));
        lamp->setPosition(left ? fromEdge : winSize.width - fromEdge, height);
        lamp->run(sequence(delay(wait), fadeIn(0.15f)));
        particles.addPSystemName(animationField, "Particles/SideLamp.plist", lamp->position(), kLampSparksZ,
                                 wait + 0.3f);
        lamps[left ? 0 : 1] = lamp;
    }
}

void WinLinesShow::dimLamps() {
    lampSymbol = -1;
    for (auto& lit : lamps) {
        // Emptying the slot leaves the lamp to its own fade, which a later call then cannot
        // restart. A lamp that no longer exists is skipped.
        const SpritePtr lamp = std::exchange(lit, {}).lock();
        if (!lamp) continue;
        lamp->stopAllActions();
        lamp->run(sequence(fadeOut(0.15f), removeSelf()));
    }
}

void WinLinesShow::nextWonBarsAnimation() {
    constexpr float kBlinkSeconds = 0.8f;
    // Checked once a round, so the bars and the fire can outlast the lines by up to 1.6 s.
    if (winShowAborted) {
        wonBars.fadeAll(0.1f);
        stopWinFire();
        return;
    }
    for (int reel = 0; reel < kReelCount; ++reel) {
        // Bars on even reels light up while those on odd reels go dark, and after 0.8 s they swap.
        const int first = reel % 2 == 0 ? kOpaque : 0;
        wonBars.bar(reel).run(sequence(fadeTo(kBlinkSeconds, first), fadeTo(kBlinkSeconds, kOpaque - first)));
    }
    scheduleOnce(kBarsTimer, 2 * kBlinkSeconds, [this] { nextWonBarsAnimation(); });
}

void WinLinesShow::stopWinFire() {
    for (auto& fire : winFires) stopParticles(fire);
}
