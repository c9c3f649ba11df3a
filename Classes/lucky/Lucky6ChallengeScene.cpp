/*
 * Plays a gamble with two marked spots in the sand and a shovel beside each. A pick makes the
 * shovel dig while the rest fades away, and after a win putShovelsBack restores both sides.
 * animateObject chooses between the two and tells the base class how long to wait. Places are
 * given in background pixels and stretched with the background in layOut.
 */
#include "lucky/Lucky6ChallengeScene.h"

#include <fmt/printf.h>

#include "core/Audio.h"
#include "core/Effects.h"
#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kSpotZ = 1;
constexpr float kDigSeconds = 1.2f;
constexpr float kFadeSeconds = 0.25f;
constexpr int kDigFrames = 19;

/// A side's pictures and places. The places are in pixels of the background from its centre, and stretch with it.
struct DigSite {
    const char* spot;
    const char* shovelFrames;
    // The middle of the left edge, to which layOut adds half the spot's width to get its position.
    Vec2 spotLeftEdge;
    Vec2 shovel;
};

constexpr Size kReference{486, 94};
// The offsets below are multiples of these units. The left unit is 77.76 by 61.1, so the left
// spot's edge lies about 143.9 left of the centre and 257.8 below it.
constexpr Size kLeftUnit{0.16f * kReference.width, 0.65f * kReference.height};
constexpr Size kRightUnit{0.15f * kReference.width, 0.6f * kReference.height};
constexpr BySide<DigSite> kSites{
    {"lucky6_dig_left", "lucky6_lopataleft_%d", kLeftUnit.at(-1.85f, -4.22f), kLeftUnit.at(0.79f, -1.15f)},
    {"lucky6_dig_right", "lucky6_lopataright_%d", kRightUnit.at(2, -4.55f), kRightUnit.at(4.15f, -1.2f)},
};

std::string restingShovel(Side side) {
    // Frame 1 is the shovel at rest, used at the start and again after each dig.
    return fmt::sprintf(kSites[side].shovelFrames, 1);
}

}  // namespace

Lucky6ChallengeScene::Lucky6ChallengeScene()
    : TwoSignChallenge("lucky6", {"Lucky6.plist", "Lucky6_lopataL.plist", "Lucky6_lopataR.plist"}) {}

void Lucky6ChallengeScene::layOut() {
    const auto onBackground = [this](Vec2 offset) {
        // The background stretches by a different factor on each axis, so one common scale would
        // miss the painted places. With factors 2 and 1.5, an offset of (100, -40) becomes (200,
        // -60).
        return winSize.center() + Vec2(offset.x * sceneScaleX, offset.y * sceneScaleY);
    };
    for (const Side side : kSides) {
        MenuItem& spot = addObject(side, kSites[side].spot, kSpotZ);
        spot.setPosition(onBackground(kSites[side].spotLeftEdge) + spot.contentSize().at(0.5f, 0));
        placeSign(side, spot.position() + spot.contentSize().at(0.05f, 0.5f));
    }
    for (const Side side : kSides) {
        const SpritePtr shovel = Sprite::fromFrame(restingShovel(side));
        _shovels[side] = addAt(*this, shovel, onBackground(kSites[side].shovel), sceneScale, kSpotZ);
        shovel->setOpacity(0);
        shovel->run(fadeIn(0.2f));
    }
    fadeInObjects(0.2f);
    addParticles("lucky6_waves.plist", onBackground(kReference.at(0.2f, -0.1f)), -1);
}

void Lucky6ChallengeScene::animateTouch1(Side side) {
    addParticles("lucky6_tap_circle.plist", objectOn(side).position(), kEffectZ);
}

float Lucky6ChallengeScene::animateObject(Side side, Pose pose, float /*wait*/) {
    // Nothing has been dug yet when the first round poses both sides, and the shovels are already
    // on show.
    if (isBeforeFirstPick()) return 0;
    pose == Pose::Open ? dig(side) : putShovelsBack();
    // 1.1 seconds for both poses. After a pick, the result thus appears 0.1 seconds before the
    // digging frames end.
    return kDigSeconds - 0.1f;
}

void Lucky6ChallengeScene::dig(Side side) {
    playEffect(Sound::LuckyChoose);
    playEffect(Sound::ShovelDig);
    const Action digging = animate(createFrameAnimation(kSites[side].shovelFrames, 0, kDigFrames, kDigSeconds));
    // The shovel stays 0.1 seconds after its last frame and is gone at 1.2 + 0.1 + 0.25 = 1.55
    // seconds, by which time the result is already showing.
    _shovels[side]->run(sequence(digging, delay(0.1f), fadeOut(kFadeSeconds)));
    _shovels[opposite(side)]->run(fadeOut(kFadeSeconds));
    for (const Side each : kSides) objectOn(each).run(fadeOut(kFadeSeconds));
}

void Lucky6ChallengeScene::putShovelsBack() {
    // The base class closes only the picked side, but dig faded out both, so both are restored
    // here.
    for (const Side side : kSides) {
        // The shovel that dug is still on its last digging frame, so the frame is reset before it
        // becomes visible.
        _shovels[side]->setFrame(restingShovel(side));
        _shovels[side]->run(fadeIn(kFadeSeconds));
    }
    fadeInObjects(kFadeSeconds);
    // Sound and sand come at 0.125 seconds, halfway through the fade, when the shovels can be
    // seen.
    after(kFadeSeconds / 2, [this] {
        playEffect(Sound::ShovelPut);
        for (const Side side : kSides) addParticles("lucky6_bottom_appear.plist", objectOn(side).position(), kEffectZ);
    });
}

void Lucky6ChallengeScene::animateFrog(Rect picked) {
    fadeInFrog("lucky6_frog_%d", picked);
}
