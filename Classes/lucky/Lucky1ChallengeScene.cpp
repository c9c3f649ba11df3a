/*
 * Sets up the two statues with their scenery and keeps clouds drifting behind them. layOut starts
 * a few clouds scattered over the sky, then calls generateCloud, which schedules itself again and
 * again. The touch and pose overrides add smoke, while the pose animation itself is left to
 * StatueChallenge.
 */
#include "lucky/Lucky1ChallengeScene.h"

#include <fmt/printf.h>

#include "core/Audio.h"
#include "core/Random.h"
#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kCloudZ = -2;
constexpr int kSceneryZ = -1;
constexpr int kCloudPictures = 6;
constexpr BySide<const char*> kStatues{"lucky1_green_statue", "lucky1_red_statue"};
constexpr BySide<const char*> kShadows{"lucky1_green_shadow", "lucky1_red_shadow"};
constexpr BySide<const char*> kTapSmoke{"lucky1_tap_smoke2.plist", "lucky1_tap_smoke.plist"};

}  // namespace

Lucky1ChallengeScene::Lucky1ChallengeScene() : StatueChallenge("lucky1", {"Lucky1.plist"}) {}

void Lucky1ChallengeScene::layOut() {
    for (const Side side : kSides) {
        const bool left = side == Side::Left;
        MenuItem& statue = addObject(side, kStatues[side], 0);
        statue.setPosition(winSize.at(left ? 0.25f : 0.75f, 0.3f));
        addAt(statue, Sprite::fromFrame(kShadows[side]), statue.contentSize().at(0.11f, 0.11f),
              left ? fScaleN : sceneScale, -1);
    }
    addCover(Sprite::fromFrame("lucky1_palm_l"), {0, 0}, {}, kSceneryZ);
    addCover(Sprite::fromFrame("lucky1_palm_r"), {1, 0}, winSize.at(1, 0), kSceneryZ);
    addGlitter(kSceneryZ);
    addParticles("lucky1_waves.plist", winSize.center(), kSceneryZ);

    frameCache().addSheet("map_cloud.plist");
    // The cast cuts off the fraction: a draw of 0.5 gives 4.5, hence 4 clouds.
    for (int clouds = static_cast<int>(3 * randomUnit() + 3); clouds > 0; --clouds) getCloud();
    generateCloud();
}

SpritePtr Lucky1ChallengeScene::getCloud() {
    SpritePtr cloud = Sprite::fromFrame(fmt::format("map_cloud{}", randomRounded(kCloudPictures - 1) + 1));
    const auto across = static_cast<float>(randomUnit());
    // Keeps clouds in the upper part of the window, from 0.7 of its height upward.
    const auto up = static_cast<float>(0.7 + 0.3 * randomUnit());
    addAt(*this, cloud, winSize.at(across, up), sceneScale, kCloudZ);
    cloud->setOpacity(0);
    cloud->run(fadeTo(0.3f, static_cast<int>((0.2 * randomUnit() + 0.6) * kOpaque)));
    // Runs alongside the fade-in. Six window widths in 240 seconds make 40 seconds per width, so
    // the cloud is far outside the window when it fades and removes itself.
    cloud->run(sequence(moveBy(240, winSize.at(6, 0)), fadeOut(0.2f), removeSelf()));
    return cloud;
}

void Lucky1ChallengeScene::generateCloud() {
    const SpritePtr cloud = getCloud();
    // Replaces the random place across with one left of the window. The bounding box includes the
    // cloud's scale, so the offset matches its width as shown.
    cloud->setPositionX(-cloud->boundingBox().size.width);
    // The next cloud follows after 4 to 9 seconds; this call is what keeps the chain going.
    after(static_cast<float>(5 * randomUnit() + 4), [this] { generateCloud(); });
}

void Lucky1ChallengeScene::animateTouch1(Side side) {
    playEffect(Sound::LuckyTurnStatue);
    const MenuItem& statue = objectOn(side);
    const Vec2 chest = statue.position() + Vec2(0, 0.26f * statue.contentSize().width);
    addParticles("lucky1_tap_statue.plist", chest, 1);
    addParticles(kTapSmoke[side], chest, kEffectZ);
}

float Lucky1ChallengeScene::animateObject(Side side, Pose pose, float wait) {
    if (pose == Pose::Closed) {
        const Vec2 foot = objectOn(side).position() - objectOn(side).contentSize().at(0, 0.5f);
        // The smoke rises from half a statue's height below its position, 0.15 seconds after the
        // wait that is passed on to the base class. The point is captured by value because the
        // callback runs after this function has returned.
        after(wait + 0.15f, [this, foot] { addParticles("lucky1_statue_bottom_smoke.plist", foot, 1); });
    }
    return StatueChallenge::animateObject(side, pose, wait);
}

void Lucky1ChallengeScene::animateFrog(Rect picked) {
    addAndBeginFrogAnimationAt("lucky1_frog%d", picked.origin, fScaleN);
}
