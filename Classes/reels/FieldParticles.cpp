/*
 * Creates particle effects from settings cached by file name, then places, scales and attaches
 * them to the given parent.
 */
#include "reels/FieldParticles.h"

#include "core/Screen.h"

using namespace engine;

ParticlesPtr FieldParticles::add(Node& parent, std::string_view file, Vec2 position, int z) {
    auto known = particleCache.find(file);
    if (known == particleCache.end())
        known = particleCache.emplace(file, ParticleSystem::create(file)->settings()).first;

    const ParticlesPtr effect = ParticleSystem::fromSettings(known->second);
    effect->setRemovesWhenDone(true);
    effect->setPosition(position);
    effect->setScale(fScaleN);
    return parent.addChild(effect, z);
}

ParticlesPtr FieldParticles::addPSystemName(Node& parent, std::string_view file, Vec2 position, int z, float seconds) {
    ParticlesPtr effect = add(parent, file, position, z);
    effect->settings().duration = seconds;
    return effect;
}

ParticlesPtr FieldParticles::addAcross(Node& parent, std::string_view file, float up, int z) {
    ParticlesPtr effect = add(parent, file, winSize.at(0.5f, up), z);
    effect->setScale(realN);
    Vec2& source = effect->settings().positionVariance;
    // The node's scale of `realN` is divided out here. With `realX` 1.5 and `realN` 1.2, a source
    // of 100 becomes 125, which is drawn 150 wide.
    source = {source.x * realX / realN, source.y * realY / realN};
    return effect;
}

void stopParticles(std::weak_ptr<ParticleSystem>& effect) {
    // Only the emission ends here; particles already in flight live out their time, and the effect
    // then removes itself.
    if (const ParticlesPtr running = effect.lock()) running->stopEmitting();
    effect.reset();
}
