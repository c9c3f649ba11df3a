// The shake of a big win, and the breathing of the symbols between spins.

#include <algorithm>

#include "core/Audio.h"
#include "core/Globals.h"
#include "core/Random.h"
#include "core/Screen.h"
#include "core/Tables.h"
#include "engine/Engine.h"
#include "reels/AnimationField.h"
#include "reels/FieldOrder.h"
#include "reels/GameFieldView.h"
#include "slot/GameControllerView.h"

using namespace engine;

namespace {

// Marks the jolts, so that shakeTo can end the previous one without stopping other actions on the
// same node, such as the background's zoom.
constexpr int kShakeAction = 2;
/// The background grows while it shakes, so that tilting it bares no corner of the window.
constexpr float kShakeZoom = 1.04f;

constexpr std::string_view kSweepTimer = "idleSweep";
constexpr std::string_view kIdleParticlesTimer = "idleParticles";
constexpr float kIdleStartSeconds = 2;
constexpr float kHalfBreathSeconds = 1.0f / (2 * kRowCount);

}  // namespace

// One cycle is shared evenly by the stages of _megaShakeData: 0.4 s over 4 stages would give 0.1 s
// each. A stage starts its motion with a call that returns at once, and the delay after it leaves
// the motion time to finish.
void GameFieldView::beginShakeAnimationTime(float cycleSeconds, int cycles) {
    const float stageSeconds = cycleSeconds / _megaShakeData.size();
    std::vector<Action> cycle;
    for (const shakeData& stage : _megaShakeData) {
        cycle.push_back(call([=, this] { shakeTo(stageSeconds, {stage.offset.x, stage.offset.y}, stage.rotation); }));
        cycle.push_back(delay(stageSeconds));
    }
    // Zero seconds puts everything home at once, so the next cycle starts from rest and the last
    // one ends there.
    cycle.push_back(call([this] { shakeTo(0, {}, 0); }));
    const Action shake = repeat(sequence(std::move(cycle)), std::max(cycles, 1));

    if (const NodePtr background = sceneBackground()) {
        const float seconds = static_cast<float>(shake.duration());
        // The two scalings cancel out, 1.04 * (1 / 1.04) = 1, which leaves the background at its
        // former size after the shake.
        background->run(sequence(scaleBy(0.07f, kShakeZoom), delay(seconds), scaleBy(0.2f, 1 / kShakeZoom)));
    }
    shakePS = particles.addAcross(*this, "Particles/ShakeDirt.plist", kFieldTop, kShakeDirtZ);
    playEffect(Sound::Shake);
    run(sequence(shake, call([this] { endShake(); })));
}

// Targets are counted from fixed homes and not from where a node happens to be, so an interrupted
// jolt leaves no drift behind. The background's home comes from pointSet, which must have run
// before.
void GameFieldView::shakeTo(float seconds, Vec2 offset, float degrees) {
    const auto jolt = [&](Node& node, Vec2 home) {
        node.stopActionsByTag(kShakeAction);
        if (seconds > 0) {
            node.run(spawn(rotateTo(seconds, degrees), moveTo(seconds, home + offset)), kShakeAction);
        } else {
            node.setRotation(degrees);
            node.setPosition(home + offset);
        }
    };
    for (const FieldCell cell : animationField->cells()) {
        // A flipping cell is left out, so that the jolt does not interfere with its turn.
        if (!animationField->isFlipping(cell)) jolt(animationField->sprite(cell), cellPosition(cell));
    }
    if (const NodePtr background = sceneBackground()) jolt(*background, homes.background);
    jolt(*overlay, winSize.center());
}

void GameFieldView::endShake() {
    stopParticles(shakePS);

    // The slot state and the spinning flag are set before the scene goes on to the won lines.
    _cData->slotState = gs;
    slotScene().isSpinning = false;
    slotScene().animateWonLines();
}

void GameFieldView::beginIdleAnimation() {
    // A second start is ignored until stopIdle clears the flag, so two chains of sweeps cannot run
    // side by side.
    if (idleRunning || !animationField->hasCells() || !isBetweenSpins()) return;
    idleRunning = true;
    scheduleIdleSweep(kIdleStartSeconds);
    scheduleOnce(kIdleParticlesTimer, kIdleStartSeconds, [this] {
        idleParticles = particles.addAcross(*this, "Particles/Standby_CenterField.plist", 0.5f, kReelsZ);
    });
}

void GameFieldView::scheduleIdleSweep(float seconds) {
    const bool diagonal = randomUnit() > 0.5;
    scheduleOnce(kSweepTimer, seconds, [this, diagonal] { startIdleSweep(diagonal); });
}

void GameFieldView::startIdleSweep(bool diagonal) {
    const Action breath = sequence(easeSineInOut(scaleTo(kHalfBreathSeconds, 0.95f * realN)),
                                   easeSineInOut(scaleTo(kHalfBreathSeconds, realN)));
    for (const FieldCell cell : animationField->cells()) {
        // On the diagonal the cell in row 1 of reel 3 waits 1 + 3 = 4 steps. Otherwise a whole row
        // breathes together, beginning with the last row at step 0.
        const int step = diagonal ? cell.row + cell.reel : kRowCount - 1 - cell.row;
        Sprite& sprite = animationField->sprite(cell);
        sprite.setOpacity(kOpaque);
        // A step is shorter than a breath, 0.75 against 2 half breaths, so neighbouring steps
        // overlap and the sweep looks like a wave.
        sprite.run(sequence(delay(static_cast<float>(step) * 0.75f * kHalfBreathSeconds), breath));
    }
    // The end of a sweep and the start of the next share one timer name, so stopIdle breaks the
    // chain at either point by unscheduling that name.
    scheduleOnce(kSweepTimer, 1 + 0.5f * kHalfBreathSeconds, [this] { idleAnimationDone(); });
}

void GameFieldView::idleAnimationDone() {
    scheduleIdleSweep(static_cast<float>(2.5 - 0.2 * randomUnit()));
    for (const FieldCell cell : animationField->cells()) animationField->fadeCell(cell, 0, kOpaque);
}

void GameFieldView::stopIdle() {
    // The timer that would start the idle animation after the last-win banner is cancelled too, or
    // the breathing could begin after this stop.
    for (const std::string_view timer : {kBeginIdleTimer, kSweepTimer, kIdleParticlesTimer}) unschedule(timer);
    stopParticles(idleParticles);
    idleRunning = false;
}
