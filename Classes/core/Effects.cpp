/*
 * Builds animations, actions, particle emitters and ornaments for other code to run or add to a
 * scene. The functions keep no state of their own, but they read the shared frame and animation
 * caches and the window's size and scale. Sheets and animations therefore have to be in the caches
 * before a function looks them up.
 */
#include "core/Effects.h"

#include <fmt/printf.h>

#include "core/Audio.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "core/Screen.h"
#include "engine/Engine.h"

using namespace engine;

AnimationPtr createFrameAnimation(const std::string& pattern, int start, int count, float duration, bool restore,
                                  bool reversed) {
    auto animation = std::make_shared<Animation>();
    const auto append = [&](int number) {
        if (FramePtr frame = frameCache().find(fmt::sprintf(pattern, number)))
            animation->frames.push_back(std::move(frame));
    };
    // With `start` 0 and `count` 3 this appends frames 1, 2, 3, or 3, 2, 1 when reversed.
    for (int i = 0; i < count; ++i) append(start + (reversed ? count - i : i + 1));
    if (restore) append(1);
    // The time is shared among the requested frames, not those found. Four frames over 1 second
    // get 0.25 each; the extra frame of `restore` makes it 1.25, and a missing one shortens it.
    animation->secondsPerFrame = duration / static_cast<float>(std::max(count, 1));
    animation->restoreOriginalFrame = restore;
    return animation;
}

Action loopAnimation(std::string_view name, float pauseSeconds) {
    return repeatForever(sequence(animate(animationCache().find(name)), delay(pauseSeconds)));
}

Action cue(Sound sound) {
    return call([sound] { playEffect(sound); });
}

Action windingFlight(float seconds, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    double bend = way.length() * (0.2 + 0.35 * randomUnit());
    if (randomUnit() > 0.5) bend = -bend;
    // The offset lies on a fixed diagonal, whatever the direction of flight. Adding it to the
    // first control point and taking it from the second pulls the two to opposite sides; for a way
    // of 100 it is 20 to 55 on each axis.
    const Vec2 aside(bend, -bend);
    return bezierTo(seconds, from + way * 0.25f + aside, from + way * 0.75f - aside, to);
}

Action hintBeat(float scale) {
    return sequence(scaleTo(0.4f, 1.2f * scale), scaleTo(0.4f, scale));
}

ParticlesPtr createParticleAt(std::string_view plistName) {
    ParticlesPtr particles = ParticleSystem::create(plistName);
    particles->setScale(fScaleN);
    particles->setMotion(ParticleSystem::Motion::Grouped);
    return particles;
}

ParticlesPtr createAutoRemoveParticle(std::string_view plistName) {
    ParticlesPtr particles = ParticleSystem::create(plistName);
    particles->setRemovesWhenDone(true);
    return particles;
}

NodePtr createCornersFrame() {
    frameCache().addSheet("corners.plist");
    const auto corners = SpriteBatch::create();
    corners->setContentSize(winSize);
    // Each anchor doubles as the position, as a fraction of the window: (0, 1) pins a picture's
    // top left corner to the window's, so the ornament stays inside.
    for (const auto& [frame, anchor] :
         {std::pair{"corner_BL", Vec2(0, 0)}, {"corner_TL", {0, 1}}, {"corner_TR", {1, 1}}, {"corner_BR", {1, 0}}}) {
        const SpritePtr corner = corners->addChild(Sprite::fromFrame(frame));
        corner->setAnchor(anchor);
        corner->setPosition(winSize.at(anchor.x, anchor.y));
    }
    return corners;
}

float closeUpYLower() {
    // In a window 640 high this gives 301 and `closeUpYUpper` 332, so the shut doors overlap by 31
    // and show no slit.
    return static_cast<float>(roundToInt(winSize.height * 0.47f));
}

float closeUpYUpper() {
    return static_cast<float>(roundToInt(winSize.height * 0.518f));
}
