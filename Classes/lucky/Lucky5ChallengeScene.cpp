/*
 * Plays a gamble with two coconut shells, of which the picked one is lifted and put down again.
 * The base class calls animateObject for both moves and continues after the seconds it returns.
 * When another round follows, putting the shell down leads into animateShuffle. Frames are played
 * on a side's sprite, while the shuffle moves the side's whole object.
 */
#include "lucky/Lucky5ChallengeScene.h"

#include <fmt/printf.h>

#include "core/Audio.h"
#include "core/Effects.h"
#include "core/Random.h"
#include "core/Screen.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr BySide<const char*> kShells{"kokonut1_%d", "kokonut2_%d"};
constexpr int kLiftFrames = 14;
constexpr int kPutDownFrames = 11;
constexpr float kLiftSeconds = 0.8f;
constexpr float kSwapSeconds = 0.2f;
/// The shells move apart faster than they grow. Beyond this scale they would leave a large window.
constexpr float kWidestSpread = 1.5f;

}  // namespace

Lucky5ChallengeScene::Lucky5ChallengeScene() : LuckyChallenge("lucky5", {"Lucky5.plist"}) {}

void Lucky5ChallengeScene::layOut() {
    cta->setPositionY(winSize.height - 2.63f * panelHeight());
    for (const Side side : kSides) {
        MenuItem& shell = addObject(side, fmt::sprintf(kShells[side], 1), 0);
        // At a scene scale of 2 the distances use 1.5, so the shells stand closer together than
        // their scale alone would put them.
        const Size spread = shell.contentSize() * std::min(sceneScale, kWidestSpread);
        shell.setPosition(winSize.center() + spread.at(side == Side::Left ? -0.45f : 0.705f, -0.47f));
    }
    fadeInObjects(0.2f);
    addParticles("lucky5_windowlight.plist", winSize.center() + cta->boundingBox().size.at(-0.72f, 0), 20);
}

void Lucky5ChallengeScene::animateTouch1(Side side) {
    for (const char* plist : {"lucky5_take1.plist", "lucky5_take2.plist"}) {
        addParticles(plist, objectOn(side).position(), 1);
    }
}

float Lucky5ChallengeScene::animateObject(Side side, Pose pose, float /*wait*/) {
    // The opening call for both sides comes before any pick, when no shell is up to be put down.
    if (isBeforeFirstPick()) return 0;
    if (pose == Pose::Open) {
        playEffect(Sound::CoconutPickUp);
        spriteOn(side).run(animate(createFrameAnimation(kShells[side], 0, kLiftFrames, kLiftSeconds)));
        // Only 0.16 of the 0.8 seconds, so the prize or the loss appears while the shell is still
        // rising.
        return 0.2f * kLiftSeconds;
    }
    playEffect(Sound::CoconutPutDown);
    const Action putDown = animate(createFrameAnimation(kShells[side], 0, kPutDownFrames, kLiftSeconds, false, true));
    spriteOn(side).run(sequence(putDown, call([this] {
                                    // Asked when the shell is down. The last win puts its shell
                                    // down as well but needs no shuffle.
                                    if (gamble().hasNextRound()) animateShuffle();
                                })));
    // Putting down and shuffling take 0.8 + 0.4 = 1.2 seconds. The base class adds 0.2 to this
    // value before it enables the controls, so taps count from 1.3 seconds on, when the shells are
    // at rest. Keep that margin if a duration changes.
    return 1.1f;
}

void Lucky5ChallengeScene::animateShuffle() {
    // Both places are read before either shell moves, since they are also where the shells must
    // end.
    const Vec2 left = objectOn(Side::Left).position();
    const Vec2 right = objectOn(Side::Right).position();
    const Vec2 aside = spriteOn(Side::Left).contentSize().at(0, randomUnit() > 0.5 ? 0.25f : -0.25f);
    // Whatever goes right passes on one side of the middle, and whatever goes left on the other.
    const Vec2 viaRightward = (left + right) / 2 + aside;
    const Vec2 viaLeftward = (left + right) / 2 - aside;
    // With both control points in one place, the curve comes three quarters of the way to it: an
    // offset of 24 takes the shell 18 from the midpoint.
    const Action goRight = bezierTo(kSwapSeconds, viaRightward, viaRightward, right);
    const Action goLeft = bezierTo(kSwapSeconds, viaLeftward, viaLeftward, left);

    playEffect(Sound::CoconutSwap);
    // Only this sequence carries the second swap sound, or it would play twice at the turn.
    objectOn(Side::Left).run(sequence(goRight, cue(Sound::CoconutSwap), goLeft));
    objectOn(Side::Right).run(sequence(goLeft, goRight));
}

void Lucky5ChallengeScene::animateCoinAt(Vec2 picked) {
    growMedalAt(picked, 0.05f, 0.3f, sceneScale);
}

void Lucky5ChallengeScene::animateFrog(Rect picked) {
    fadeInFrog("lucky5_frog_%d", picked);
}
