/*
 * Runs the suspense effects of one spin. `preparePreBonus` resets them, `reelDidStop` then lights
 * the waiting reels and hands the rockets on to the next long-running reel, and `spinDidEnd`
 * clears everything up. The rockets belong to the field and are held only weakly here, so one that
 * has already gone is simply skipped.
 */
#include "reels/Anticipation.h"

#include <algorithm>
#include <utility>

#include "core/Audio.h"
#include "core/Screen.h"
#include "engine/Engine.h"
#include "reels/CylinderBars.h"
#include "reels/FieldGeometry.h"
#include "reels/FieldOrder.h"
#include "reels/FieldParticles.h"
#include "reels/SlotReel.h"

using namespace engine;

namespace {

constexpr int kWaitingSoundCount = 3;

}  // namespace

Anticipation::Anticipation(Node& field, FieldParticles& particles, CylinderBars& bars, const Reels& reels)
    : field(field), particles(particles), preBonusBars(bars), reels(reels) {}

void Anticipation::preparePreBonus(bool active) {
    preBonusActive = active;
    preBonusBarsShown = false;
    spiralCount = 0;
    preBonusBars.reset();
}

void Anticipation::reelDidStop(int reel) {
    if (!preBonusActive) return;
    // A long-running reel keeps this mark after it has stopped, which is how its own rockets are
    // known to need stopping.
    if (reels[reel]->isAnticipating()) {
        stopSpiralParticleForReelIndex(reel);
    } else {
        lightWaitingReels();
    }
    trySpiralPacticlesAfterReel(reel);
}

void Anticipation::trySpiralPacticlesAfterReel(int reel) {
    // Reels already at rest are passed over. Only the nearest one still spinning is considered, so
    // a long run further on has to wait for its turn.
    int next = reel + 1;
    while (next < kReelCount && !reels[next]->isSpinning()) ++next;
    if (next < kReelCount && reels[next]->isAnticipating()) startSpiralParticleForReelIndex(next);
}

void Anticipation::spinDidEnd(bool featureCame) {
    // The last reel is handled first because its answer decides on the sigh: suspense only counts
    // as disappointed if that reel was circled.
    const bool lastWasCircled = stopSpiralParticleForReelIndex(kReelCount - 1);
    for (int reel = 0; reel < kReelCount - 1; ++reel) stopSpiralParticleForReelIndex(reel);
    // This must come before `endPreBonus`, which clears the flag tested here.
    if (preBonusActive && lastWasCircled && !featureCame) playEffect(Sound::Oh);
    endPreBonus();
}

void Anticipation::endPreBonus() {
    if (std::exchange(preBonusActive, false)) preBonusBars.fadeAll(0.1f);
}

// Lights the bars once a spin, as soon as two reels without a long run are at rest. Long-running
// reels do not count towards the two, even when stopped.
void Anticipation::lightWaitingReels() {
    const auto hasStopped = [](const auto& reel) { return !reel->isSpinning() && !reel->isAnticipating(); };
    if (preBonusBarsShown || std::ranges::count_if(reels, hasStopped) < 2) return;
    preBonusBarsShown = true;
    for (int reel = 0; reel < kReelCount; ++reel) {
        if (reels[reel]->isSpinning() && reels[reel]->isAnticipating()) preBonusBars.bar(reel).setOpacity(kOpaque);
    }
}

void Anticipation::startSpiralParticleForReelIndex(int reel) {
    stopSpiralParticleForReelIndex(reel);
    // The first three circled reels of a spin get sounds 0, 1 and 2; later ones repeat 2.
    playEffect(Sound::Waiting1 + std::min(spiralCount++, kWaitingSoundCount - 1));

    const Vec2 centre(getReelXPos(reel), kFieldTop * winSize.height);
    const Vec2 reach(0.48f * symbolSize.width, 0);
    const float passSeconds = 0.58f / 0.5f * fScaleN;
    // The two rockets start at opposite sides and run the same two passes in opposite order, so
    // one is in front of the reel while the other is behind it.
    for (const bool fromLeft : {true, false}) {
        const Vec2 start = (fromLeft ? centre - reach : centre + reach) + Vec2(0, 10 * realY);
        const ParticlesPtr rocket = particles.add(field, "Particles/CylinderRocket.plist", start, kSpiralZ);
        rocket->setScale(0.4f * realX, realY);
        // In front of the reel on the way right, behind it on the way back.
        const auto pass = [&, node = rocket.get()](bool rightwards) {
            return sequence(call([node, rightwards] { node->setZOrder(rightwards ? kSpiralZ : kBehindReelsZ); }),
                            easeSineInOut(moveTo(passSeconds, rightwards ? centre + reach : centre - reach)));
        };
        rocket->run(repeatForever(sequence(pass(fromLeft), pass(!fromLeft))));
        rockets[reel][fromLeft ? 0 : 1] = rocket;
    }
}

bool Anticipation::stopSpiralParticleForReelIndex(int reel) {
    bool found = false;
    for (auto& rocket : rockets[reel]) {
        // The check comes before `stopParticles`, which empties the pointer. A second call for the
        // same reel therefore returns false.
        if (const ParticlesPtr flying = rocket.lock()) {
            flying->stopAllActions();
            found = true;
        }
        stopParticles(rocket);
    }
    return found;
}
