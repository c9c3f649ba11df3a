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
    : _field(field), _particles(particles), _bars(bars), _reels(reels) {}

void Anticipation::preparePreBonus(bool active) {
    _active = active;
    _barsShown = false;
    _spiralCount = 0;
    _bars.reset();
}

void Anticipation::reelDidStop(int reel) {
    if (!_active) return;
    if (_reels[reel]->isAnticipating()) {
        stopSpiralParticleForReelIndex(reel);
    } else {
        lightWaitingReels();
    }

    int next = reel + 1;
    while (next < kReelCount && !_reels[next]->isSpinning()) ++next;
    if (next < kReelCount && _reels[next]->isAnticipating()) startSpiralParticleForReelIndex(next);
}

void Anticipation::spinDidEnd(bool featureCame) {
    const bool lastWasCircled = stopSpiralParticleForReelIndex(kReelCount - 1);
    for (int reel = 0; reel < kReelCount - 1; ++reel) stopSpiralParticleForReelIndex(reel);
    if (_active && lastWasCircled && !featureCame) playEffect(Sound::Oh);
    endPreBonus();
}

void Anticipation::endPreBonus() {
    if (std::exchange(_active, false)) _bars.fadeAll(0.1f);
}

void Anticipation::lightWaitingReels() {
    const auto hasStopped = [](const auto& reel) { return !reel->isSpinning() && !reel->isAnticipating(); };
    if (_barsShown || std::ranges::count_if(_reels, hasStopped) < 2) return;
    _barsShown = true;
    for (int reel = 0; reel < kReelCount; ++reel) {
        if (_reels[reel]->isSpinning() && _reels[reel]->isAnticipating()) _bars.bar(reel).setOpacity(kOpaque);
    }
}

void Anticipation::startSpiralParticleForReelIndex(int reel) {
    stopSpiralParticleForReelIndex(reel);
    playEffect(Sound::Waiting1 + std::min(_spiralCount++, kWaitingSoundCount - 1));

    const Vec2 centre(reelX(reel), kFieldTop * winSize.height);
    const Vec2 reach(0.48f * symbolSize.width, 0);
    const float passSeconds = 0.58f / 0.5f * fScaleN;
    for (const bool fromLeft : {true, false}) {
        const Vec2 start = (fromLeft ? centre - reach : centre + reach) + Vec2(0, 10 * realY);
        const ParticlesPtr rocket = _particles.add(_field, "Particles/CylinderRocket.plist", start, kSpiralZ);
        rocket->setScale(0.4f * realX, realY);
        // In front of the reel on the way right, behind it on the way back.
        const auto pass = [&, node = rocket.get()](bool rightwards) {
            return sequence(call([node, rightwards] { node->setZOrder(rightwards ? kSpiralZ : kBehindReelsZ); }),
                            easeSineInOut(moveTo(passSeconds, rightwards ? centre + reach : centre - reach)));
        };
        rocket->run(repeatForever(sequence(pass(fromLeft), pass(!fromLeft))));
        _rockets[reel][fromLeft ? 0 : 1] = rocket;
    }
}

bool Anticipation::stopSpiralParticleForReelIndex(int reel) {
    bool found = false;
    for (auto& rocket : _rockets[reel]) {
        if (const ParticlesPtr flying = rocket.lock()) {
            flying->stopAllActions();
            found = true;
        }
        stopParticles(rocket);
    }
    return found;
}
