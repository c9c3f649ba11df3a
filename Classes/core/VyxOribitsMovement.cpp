/*
 * Moves particles along a closed curve given by Fourier sums. Setting an orbit makes the particles
 * and places them at once; after that each update advances the shared parameter t, recomputes the
 * places in orbit units, and converts them to pixels for the owner. Particles differ only in
 * phase, so one t drives them all.
 */
#include "core/VyxOribitsMovement.h"

#include <numbers>

#include "engine/app/Clock.h"

namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr double kStepPerFrame = 0.0355;
constexpr int kFirstParticleTag = 100;

}  // namespace

std::shared_ptr<VyxOribitsMovement> VyxOribitsMovement::initWithOrbit(int orbit, engine::Size size, Owner& owner) {
    return engine::createNode<VyxOribitsMovement>(orbit, size, owner);
}

bool VyxOribitsMovement::init(int orbit, engine::Size size, Owner& newOwner) {
    // Owner and content size must be set before setOrbit, which asks the owner for nodes and
    // scales places to the size.
    owner = &newOwner;
    setContentSize(size);
    startAnimation();
    return setOrbit(orbit);
}

bool VyxOribitsMovement::setOrbit(int orbit) {
    // Tested before anything is touched, so a failed call leaves the current orbit running.
    if (!findOrbit(orbit)) return false;
    record = findOrbit(orbit);
    setPlotWindow(record->window);
    // A longer path gets a smaller step. A plot 4 wide with a path of 10 gives 0.0355 * 4 / 10 =
    // 0.0142 per frame, or about 442 frames a turn.
    tInc = kStepPerFrame * (plotWindow.xMax - plotWindow.xMin) / record->pathLength;
    t = 0;
    makeParticles();
    // Twice, so that each particle's last place is its first.
    setParticlePositions();
    setParticlePositions();
    drawParticles(engine::kTickSeconds);
    return true;
}

const _particle* VyxOribitsMovement::getParticeIndex(int index) const {
    return index >= 0 && index < particleCount() ? &particles[index] : nullptr;
}

engine::NodePtr VyxOribitsMovement::getParticleNodeIndex(int index) const {
    return getParticeIndex(index) ? childByTag(kFirstParticleTag + index) : nullptr;
}

void VyxOribitsMovement::update(float seconds) {
    t += tInc;
    while (t > kFullTurn) t -= kFullTurn;
    setParticlePositions();
    drawParticles(seconds);
}

void VyxOribitsMovement::makeParticles() {
    removeAllChildren();
    particles.clear();
    for (int index = 0; index < record->particleCount; ++index) {
        // Four particles get phases of 0, a quarter, a half and three quarters of a turn.
        particles.push_back({.phase = index * kFullTurn / record->particleCount});
        if (owner) addChild(owner->particleBlock(), 1, kFirstParticleTag + index);
    }
}

void VyxOribitsMovement::setParticlePositions() {
    for (_particle& particle : particles) {
        particle.lastX = particle.x;
        particle.lastY = particle.y;
        particle.x = fourierSum(t, record->xTerms, particle.phase);
        particle.y = fourierSum(t, record->yTerms, particle.phase);
    }
}

void VyxOribitsMovement::drawParticles(double frameTime) {
    // The plot's y runs downward.
    const double xScale = contentSize().width / (plotWindow.xMax - plotWindow.xMin);
    // Negative, so yMax lands on 0 and yMin on the full height: for y from -1 to 1 and height 100
    // the scale is -50, and y = -1 gives 100.
    const double yScale = contentSize().height / (plotWindow.yMin - plotWindow.yMax);
    for (int index = 0; index < particleCount(); ++index) {
        _particle& particle = particles[index];
        particle.screenX = static_cast<float>((particle.x - plotWindow.xMin) * xScale);
        particle.screenY = static_cast<float>((particle.y - plotWindow.yMax) * yScale);
        particle.lastScreenX = static_cast<float>((particle.lastX - plotWindow.xMin) * xScale);
        particle.lastScreenY = static_cast<float>((particle.lastY - plotWindow.yMax) * yScale);
        particle.speed =
            frameTime > 0 ? std::hypot(particle.x - particle.lastX, particle.y - particle.lastY) / frameTime : 0;
        if (const engine::NodePtr node = getParticleNodeIndex(index); node && owner)
            owner->particleUserData(particle, *node);
    }
}
