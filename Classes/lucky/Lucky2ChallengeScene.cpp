/*
 * Slides two doors up behind a wall picture and down again, with dust and sound. layOut records
 * where each door stands when closed, and animateObject works from those places and from the last
 * pose of each side. The medal and the frog are animated separately at the picked place.
 */
#include "lucky/Lucky2ChallengeScene.h"

#include <utility>

#include "core/Audio.h"
#include "core/Effects.h"
#include "core/LocationAssets.h"
#include "core/Screen.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

// Below kWallZ, so that a rising door disappears behind the wall.
constexpr int kDoorZ = -9;
constexpr int kWallZ = -8;
constexpr float kSlideSeconds = 0.4f;
constexpr const char* kFrog = "lucky2_frog_%d";

}  // namespace

Lucky2ChallengeScene::Lucky2ChallengeScene() : LuckyChallenge("lucky2", {"Lucky2.plist"}) {}

void Lucky2ChallengeScene::layOut() {
    cta->setPosition(cta->position() + cta->boundingBox().size.at(0, 0.5f));
    addCover(LocationLoadSprite(luckGameAssetPath("door_mask.jpg")), {0.5f, 1}, winSize.at(0.5f, 1), kWallZ);
    // Kept because the doors move: both slide targets are computed from these places, so repeated
    // rounds cannot make a door drift.
    _closedPositions = {winSize.at(0.361f, 0.305f), winSize.at(0.66f, 0.305f)};
    for (const Side side : kSides) {
        addObject(side, side == Side::Left ? "lucky2_door1" : "lucky2_door2", kDoorZ, {sceneScaleX, sceneScaleY})
            .setPosition(_closedPositions[side]);
    }
    fadeInObjects(0.3f);
}

float Lucky2ChallengeScene::animateObject(Side side, Pose pose, float /*wait*/) {
    const bool opens = pose == Pose::Open;
    // The prize shows while the door is still rising.
    const float seconds = opens ? 0 : kSlideSeconds;
    // Asking for the pose a door already has starts no sound, slide or dust, but returns the same
    // time as a real change. Both sides begin as Closed, so a first request to close is such a
    // case.
    if (std::exchange(_poses[side], pose) == pose) return seconds;

    playEffect(opens ? Sound::LuckyDoorOpen : Sound::LuckyDoorClose);
    const auto slide = opens ? easeSineIn : easeSineOut;
    MenuItem& door = objectOn(side);
    const Size size = door.contentSize();
    const Vec2 closed = _closedPositions[side];
    door.run(slide(moveTo(kSlideSeconds, opens ? closed + size.at(0, 0.95f) : closed)));

    ParticleSystem& dust =
        *addParticles("lucky2_move_dirt.plist", door.position() + size.at(0.5f, 0.15f), kBackgroundZ);
    // The dust travels with the door for 0.85 of its height, then stops emitting. The callback
    // belongs to the dust's own action, so the reference it captures is valid when it runs.
    dust.run(sequence(slide(moveBy(kSlideSeconds, size.at(0, opens ? 0.85f : -0.85f))),
                      call([&dust] { dust.stopEmitting(); })));
    if (!opens) {
        const Vec2 threshold = closed - size.at(0, 0.5f);
        // Timed to the end of the slide, when the door reaches the threshold.
        after(kSlideSeconds, [this, threshold] { addParticles("lucky2_stop_dirt.plist", threshold, kEffectZ); });
    }
    return seconds;
}

void Lucky2ChallengeScene::animateCoinAt(Vec2 picked) {
    growMedalAt(picked, 0.5f, 0.2f);
}

void Lucky2ChallengeScene::animateFrog(Rect picked) {
    const SpritePtr frog = addFrog(kFrog, picked.origin - picked.size.at(0, 0.35f));
    frog->setOpacity(0);
    frog->setScale(0.01f);
    const Vec2 hop = frog->boundingBox().size.at(0, 1);
    // The steps last 0.2, 0.15 and 0.2 seconds, each as long as its longest part, so the failure
    // sound comes after 0.55 seconds.
    frog->run(sequence(spawn(fadeIn(0.2f), scaleTo(0.15f, 0.6f * sceneScale)),
                       spawn(moveBy(0.15f, hop), scaleTo(0.15f, 0.85f * sceneScale)),
                       spawn(moveBy(0.2f, hop * -1.1f), scaleTo(0.2f, sceneScale)), cue(Sound::LuckyFailure),
                       croak(kFrog)));
}
