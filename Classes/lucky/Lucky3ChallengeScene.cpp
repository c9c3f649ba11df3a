/*
 * Runs two figures that gesture and bob in the water, dive when their side opens and surface when
 * it closes. Each figure has two self-renewing chains: animateBaba for gestures and
 * animateMoveBaba for bobbing. animateObject interrupts the bobbing for a dive or a rise, and
 * restarts both chains when the figure is home again.
 */
#include "lucky/Lucky3ChallengeScene.h"

#include <fmt/printf.h>

#include "core/Audio.h"
#include "core/Effects.h"
#include "core/LocationAssets.h"
#include "core/Random.h"
#include "core/Screen.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kWaterZ = 1;
constexpr int kFrontZ = 200;
// Gestures have a tag of their own, so they can play while the figure moves and be stopped
// separately.
constexpr int kIdleTag = 100;
/// A figure bobs, dives or surfaces: one of the three at a time.
constexpr int kMoveTag = 101;
constexpr float kDiveSeconds = 0.4f;
constexpr BySide<const char*> kFigures{"lucky3_baba1_%d", "lucky3_baba2_%d"};
constexpr const char* kFrog = "lucky3_frog_%d";

/// A figure bobs this far below its home at most, in scene pixels, and each bob covers at least half of that.
constexpr float kBobRange = 3;
constexpr float kBobSpeed = 3.5f;
constexpr int kBobDraws = 20;

// Picks a place from home down to range below it, at least half the range from the current one.
// With home at 100 and a range of 10, a figure at 98 accepts only 93 or lower. If all draws fail,
// a figure at 95 goes to 100, and one at 96 goes to 90.
Vec2 randomPointNearPoint(Vec2 home, float range, Vec2 current) {
    for (int draw = 0; draw < kBobDraws; ++draw) {
        const Vec2 target = home - Vec2(0, range * randomUnit());
        if (current.distanceTo(target) >= range / 2) return target;
    }
    // From the middle of the range only its ends are far enough, and no draw would find them.
    return current.distanceTo(home) >= range / 2 ? home : home - Vec2(0, range);
}

Action idlePause() {
    return delay(static_cast<float>(2 + 3 * randomUnit()));
}

}  // namespace

Lucky3ChallengeScene::Lucky3ChallengeScene() : LuckyChallenge("lucky3", {"Lucky3.plist"}) {}

void Lucky3ChallengeScene::layOut() {
    const Vec2 centre = winSize.center();
    const Size hint = cta->boundingBox().size;
    addParticles("lucky3_waterfall_L.plist", centre + hint.at(-0.45f, 1.5f), -2)->setScale(fScaleN);
    addParticles("lucky3_smoke.plist", centre + hint.at(-0.3f, -1.2f), -1);
    addParticles("lucky1_waves.plist", centre + hint.at(-0.1f, -2.2f), kWaterZ);
    cta->setPositionY(winSize.height - 1.43f * panelHeight());

    for (const Side side : kSides) {
        MenuItem& figure = addObject(side, fmt::sprintf(kFigures[side], 1), 0);
        figure.setPosition(centre + figure.contentSize().at(side == Side::Left ? -1.18f : 1.02f, -0.16f));
    }
    // A figure that has dived is behind these two.
    addCover(LocationLoadSprite(luckGameAssetPath("lucky3_back_mask.png")), {0.5f, 0}, winSize.at(0.5f, 0), kWaterZ);
    addCover(Sprite::fromFrame("lucky3_nakladka"), {0.5f, 0.5f}, winSize.at(0.5f, 0.229f), kWaterZ);
    fadeInObjects(0.2f);
}

void Lucky3ChallengeScene::beginAnimations() {
    // Only the gestures start here; bobbing begins when animateObject has brought a figure up.
    LuckyChallenge::beginAnimations();
    for (const Side side : kSides) animateBaba(side);
}

void Lucky3ChallengeScene::animateBaba(Side side) {
    const Action before = idlePause();
    const Action gesture = animate(createFrameAnimation(kFigures[side], 0, 10, 1, true));
    // animateObject also calls animateBaba after a rise. Stopping the old chain first leaves one
    // per figure, not two that would both change its frames.
    spriteOn(side).stopActionsByTag(kIdleTag);
    spriteOn(side).run(sequence(before, gesture, idlePause(), call([this, side] { animateBaba(side); })), kIdleTag);
}

void Lucky3ChallengeScene::animateMoveBaba(Side side) {
    Sprite& figure = spriteOn(side);
    const Vec2 target = randomPointNearPoint(homeOf(side), kBobRange * sceneScale, figure.position());
    // Dividing the distance by the speed keeps the average pace equal for short and long bobs: 3
    // units take about 0.86 seconds.
    const Action bob = easeSineInOut(moveTo(figure.position().distanceTo(target) / kBobSpeed, target));
    figure.run(sequence(bob, call([this, side] { animateMoveBaba(side); })), kMoveTag);
}

void Lucky3ChallengeScene::animateTouch1(Side side) {
    addParticles("lucky3_tap_rusalka.plist", objectOn(side).position(), kWaterZ);
}

float Lucky3ChallengeScene::animateObject(Side side, Pose pose, float /*wait*/) {
    Sprite& figure = spriteOn(side);
    // Whatever move is running must end first, or two actions would set the position at once.
    figure.stopActionsByTag(kMoveTag);
    if (pose == Pose::Open) {
        playEffect(Sound::LuckyGoUnderwater);
        // More than a full figure height below home, to bring it behind the covers added in
        // layOut.
        const Vec2 sunk = homeOf(side) - objectOn(side).contentSize().at(0, 1.1f);
        figure.run(sequence(easeSineIn(moveTo(kDiveSeconds, sunk)), call([this, side] {
                                // Gestures go on during the dive and end only here; the frame is
                                // then reset so that the figure surfaces in its first pose.
                                spriteOn(side).stopActionsByTag(kIdleTag);
                                spriteOn(side).setFrame(fmt::sprintf(kFigures[side], 1));
                                // Or it would show through the water as the gamble fades out.
                                spriteOn(side).setVisible(false);
                            })),
                   kMoveTag);
        return 0;
    }
    // The rise is silent before the first pick.
    if (!isBeforeFirstPick()) playEffect(Sound::MermaidGoUp);
    // Undoes the hiding at the end of a dive; without it the figure would rise unseen.
    figure.setVisible(true);
    figure.run(sequence(easeSineOut(moveTo(kDiveSeconds, homeOf(side))), call([this, side] {
                            animateBaba(side);
                            animateMoveBaba(side);
                        })),
               kMoveTag);
    return kDiveSeconds;
}

void Lucky3ChallengeScene::animateCoinAt(Vec2 picked) {
    growMedalAt(picked, 0.5f, 0.2f);
}

void Lucky3ChallengeScene::animateFrog(Rect picked) {
    const Size figure = objectOn(Side::Left).contentSize();
    Sprite& frog = *addFrog(kFrog, picked.origin - figure.at(0, 0.65f));
    frog.setFlippedX(gamble().pickedSide() == Side::Left);
    // The frog starts 0.65 of a figure's height below the picked place and rises by 0.33, ending
    // 0.32 below it. Only then does it move to kFrontZ, in front of the water covers.
    frog.run(sequence(delay(0.3f), moveBy(0.3f, figure.at(0, 0.33f)), call([&frog] { frog.setZOrder(kFrontZ); }),
                      cue(Sound::LuckyFailure), croak(kFrog)));
}
