/*
 * Plays a gamble with two chests, of which the picked one opens full or empty. The outcome is
 * settled by the pick, so animateObject only has to choose the matching frames. The closed pose
 * fades the chest out and back in shut. On a loss animateFrog sends up bubbles and then starts the
 * countdown that ends the gamble.
 */
#include "lucky/Lucky7ChallengeScene.h"

#include <fmt/printf.h>

#include "core/Audio.h"
#include "core/Effects.h"
#include "core/LocationAssets.h"
#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr float kLidSeconds = 0.8f;
/// The lid's frames are numbered from this one, the closed chest.
constexpr int kClosedFrame = 4;
constexpr int kLidFrames = 9;

/// A side's frames and places. The places are in sizes of the chest.
struct ChestSite {
    const char* full;
    const char* empty;
    Vec2 fromCentre;
    float signShift;
    float tapShift;
    // Measured from the chest's left edge, unlike the two shifts above, which count from its
    // middle.
    float bubblesAcross;
};

constexpr BySide<ChestSite> kChests{
    {"sunduk1_full_%d", "sunduk1_empty_%d", {-1.14, -0.38}, 0.15f, 0, 0.55f},
    {"sunduk2_full_%d", "sunduk2_empty_%d", {0, -0.69}, 0, -0.1f, 0.45f},
};

std::string closedChest(Side side) {
    // Taken from the full set for both outcomes, so the closed picture depends on the side alone.
    return fmt::sprintf(kChests[side].full, kClosedFrame);
}

/// The water is that of the reef's bonus game.
ParticlesPtr waterParticles(std::string_view plist) {
    return LocationGetParticleSystemQuad(bonusGameAssetPath(plist));
}

}  // namespace

Lucky7ChallengeScene::Lucky7ChallengeScene()
    : TwoSignChallenge("lucky7", {"Lucky7_Sunduk1.plist", "Lucky7_Sunduk2.plist"}) {}

SpritePtr Lucky7ChallengeScene::makeSign() const {
    // This sign is a picture file of its own, not a frame from the chest sheets.
    return LocationLoadSprite(luckGameAssetPath("lucky7_question.png"));
}

void Lucky7ChallengeScene::layOut() {
    for (const Side side : kSides) {
        const ChestSite& site = kChests[side];
        MenuItem& chest = addObject(side, closedChest(side), 1);
        // A left chest of 200 by 150 comes to lie 228 left of the centre and 57 below it. The
        // right one is centred across the window.
        chest.setPosition(winSize.center() + chest.contentSize().at(site.fromCentre.x, site.fromCentre.y));
        placeSign(side, chest.position() + chest.contentSize().at(site.signShift, 0.2f));
    }
    fadeInObjects(0.2f);
    for (const char* plist : {"Water_BackgroundWaves.plist", "Water_FallingPieces.plist"}) {
        addAt(*this, waterParticles(plist), winSize.center());
    }
}

void Lucky7ChallengeScene::animateTouch1(Side side) {
    const MenuItem& chest = objectOn(side);
    const Vec2 lock = chest.position() + chest.contentSize().at(kChests[side].tapShift, -0.1f);
    addParticles("lucky7_tap_chest.plist", lock, kEffectZ);
}

float Lucky7ChallengeScene::animateObject(Side side, Pose pose, float /*wait*/) {
    // Without this, the first round would fade out and in two chests that are closed already.
    if (isBeforeFirstPick()) return 0;
    Sprite& chest = spriteOn(side);
    if (pose == Pose::Open) {
        playEffect(Sound::ChestOpen);
        const char* frames = gamble().state() == Gamble::State::Won ? kChests[side].full : kChests[side].empty;
        // The animation is given one less than the number in the frame's name, so the closed frame
        // 4 is passed as 3.
        chest.run(animate(createFrameAnimation(frames, kClosedFrame - 1, kLidFrames, kLidSeconds)));
    } else {
        // The frame changes at 0.4 seconds, when the chest is invisible, so the lid is never seen
        // to jump shut.
        chest.run(sequence(fadeOut(kLidSeconds / 2), call([&chest, side] { chest.setFrame(closedChest(side)); }),
                           fadeIn(kLidSeconds / 2)));
    }
    // 0.7 seconds. When closing, the base class waits 0.2 more, so the chest is opaque again at
    // 0.8 before taps count at 0.9.
    return kLidSeconds - 0.1f;
}

void Lucky7ChallengeScene::animateFrog(Rect picked) {
    // Comes 0.7 + 0.2 = 0.9 seconds after the lid starts to move, when it is fully open.
    after(0.2f, [this, picked] {
        playEffect(Sound::ChestLose);
        const Side side = gamble().pickedSide();
        // The bubbles are a child of the chest, so their place is taken from its size alone and
        // leaves out its position in the window.
        addAt(objectOn(side), waterParticles("Water_BubblesEmpty.plist"),
              picked.size.at(kChests[side].bubblesAcross, 0.65f), 1, kEffectZ);
        // Needed on every loss, as the end of this countdown is what closes the gamble.
        countDownLoss();
    });
}
