#pragma once

#include <array>
#include <memory>

#include "core/Symbols.h"
#include "engine/nodes/ParticleSystem.h"

class CylinderBars;
class FieldParticles;
class SlotReel;

/// The suspense while a feature is one symbol short: the reels that may still bring it light up, and two rockets
/// circle the next one to stop.
class Anticipation {
public:
    using Reels = std::array<std::shared_ptr<SlotReel>, kReelCount>;

    /// The rockets become children of `field`.
    Anticipation(engine::Node& field, FieldParticles& particles, CylinderBars& bars, const Reels& reels);

    /// Gets ready for a spin, with or without suspense.
    void preparePreBonus(bool active);
    /// A reel other than the last has come to rest.
    void reelDidStop(int reel);
    /// The last reel has come to rest; without the feature the crowd sighs.
    void spinDidEnd(bool featureCame);
    /// The lights go out, and no further reel is circled.
    void endPreBonus();

private:
    void lightWaitingReels();
    /// Circles the next reel that still spins, if it is one of the long runs.
    void trySpiralPacticlesAfterReel(int reel);
    void startSpiralParticleForReelIndex(int reel);
    /// False when the reel had no rockets.
    bool stopSpiralParticleForReelIndex(int reel);

    engine::Node& field;
    FieldParticles& particles;
    CylinderBars& preBonusBars;
    const Reels& reels;
    bool preBonusActive = false;
    bool preBonusBarsShown = false;
    int spiralCount = 0;
    std::array<std::array<std::weak_ptr<engine::ParticleSystem>, 2>, kReelCount> rockets;
};
