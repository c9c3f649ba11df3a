/*
 * Puts a glitter in the middle of the window and, at a loss, stops it while a frog drops in;
 * `addGlitter` has to run first, because the loss dereferences the emitter it stored.
 */
#include "lucky/StatueChallenge.h"

#include "core/Effects.h"
#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"

using namespace engine;

void StatueChallenge::addGlitter(int z) {
    const ParticlesPtr glitter = createAutoRemoveParticle("Particles/Standby_CenterField.plist");
    sceneNode = addAt(*this, glitter, winSize.center(), sceneScale, z);
}

void StatueChallenge::addAndBeginFrogAnimationAt(const std::string& pattern, Vec2 from, float scale) {
    const SpritePtr frog = addFrog(pattern, from);
    frog->setScale(scale);
    frog->setOpacity(0);
    // Measured after the scaling: a frog 200 high at scale 0.5 drops 88 pixels.
    const Vec2 drop = frog->boundingBox().size.at(0, -0.88f);
    frog->run(sequence(fadeIn(0.3f), cue(Sound::LuckyFailure), moveBy(0.2f, drop), croak(pattern)));
    sceneNode->stopEmitting();
}
