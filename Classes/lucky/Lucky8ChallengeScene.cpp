/*
 * Plays a gamble with two statues, adding sounds, fire and places to the movement that
 * StatueChallenge provides. animateObject adds its effects first and then leaves the pose and its
 * duration to that base class.
 */
#include "lucky/Lucky8ChallengeScene.h"

#include "core/Audio.h"
#include "core/Screen.h"
#include "engine/Engine.h"

using namespace engine;

Lucky8ChallengeScene::Lucky8ChallengeScene() : StatueChallenge("lucky8", {"Lucky8.plist"}) {}

void Lucky8ChallengeScene::layOut() {
    cta->setPositionY(winSize.height - 1.2f * panelHeight());
    for (const Side side : kSides) {
        const bool left = side == Side::Left;
        MenuItem& statue = addObject(side, left ? "lucky8_statue_l" : "lucky8_statue_r", 1);
        // One statue width to either side of the centre and about a quarter of its height below
        // it.
        statue.setPosition(winSize.center() + statue.contentSize().at(left ? -1 : 1, -0.265f));
    }
    addGlitter(0);
    addParticles("lucky8_waves.plist", winSize.center() + cta->boundingBox().size.at(0.1f, -3.8f), 0);
}

void Lucky8ChallengeScene::animateTouch1(Side side) {
    addParticles("lucky8_tap_statue.plist", objectOn(side).position(), kEffectZ);
}

float Lucky8ChallengeScene::animateObject(Side side, Pose pose, float wait) {
    if (pose == Pose::Open) {
        playEffect(Sound::LuckyRevealStatue);
    } else if (!isBeforeFirstPick()) {
        // Closing is asked for once after a win, for the picked side only, so this single call
        // lights the fires at both statues. The opening call for both sides is left out, or they
        // would burst out twice at the start.
        after(0.125f, [this] { animateObjectAction1(); });
    }
    return StatueChallenge::animateObject(side, pose, wait);
}

void Lucky8ChallengeScene::animateObjectAction1() {
    playEffect(Sound::LuckyStatueFire);
    for (const Side side : kSides) {
        const MenuItem& statue = objectOn(side);
        // A third of the height below the middle, near the statue's foot.
        addParticles("lucky8_botton_statue.plist", statue.position() - statue.contentSize().at(0, 0.33f), kEffectZ);
    }
}

void Lucky8ChallengeScene::animateFrog(Rect picked) {
    // The origin holds the statue's position, as animateTouchAction1 passes it, and not a corner
    // of its box.
    addAndBeginFrogAnimationAt("lucky8_frog_%d", picked.origin, sceneScale);
}
