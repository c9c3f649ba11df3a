/*
 * Plays a gamble in which an elephant walks to the picked heap of leaves and either falls through
 * it or strolls on. layOut places the elephant, leaves and hidden holes, and beginAnimations shows
 * the holes and starts the idle loop. The base class calls animateObject with the open pose after
 * a pick and with the closed pose once a win is being counted, and waits for the seconds it
 * returns. A win leaves the elephant invisible in the pit, so dropBack has to restore it before
 * another round.
 */
#include "lucky/Lucky4ChallengeScene.h"

#include "core/Audio.h"
#include "core/Effects.h"
#include "core/Random.h"
#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

// Runs from -1 to 5, back to front. The landing dust (2) stays behind the elephant (3), while the
// dust from the pit (4) rises in front of it.
enum Depth : int { kSceneryZ = -1, kHoleZ, kLeavesZ, kDustZ, kElephantZ, kPitDustZ, kForegroundZ };

constexpr float kWalkSeconds = 1;
constexpr float kFallSeconds = 1;
constexpr float kWalkOnSeconds = 2.3f;
constexpr float kDropSeconds = 0.5f;
constexpr const char* kRestingFrame = "lucky4_slon_stand_1";
constexpr const char* kDust = "lucky2_stop_dirt.plist";

Action stride(float seconds) {
    return animate(createFrameAnimation("lucky4_slon_go_%d", 0, 10, seconds));
}

}  // namespace

Lucky4ChallengeScene::Lucky4ChallengeScene() : TwoSignChallenge("lucky4", {"Lucky4.plist"}) {}

void Lucky4ChallengeScene::layOut() {
    elephant = addAt(*this, Sprite::fromFrame(kRestingFrame), {}, sceneScale, kElephantZ);
    // Measured once at rest and on screen scale, because later frames and scaling change the box.
    // The offsets for walking, leaving and dropping are fractions of this size.
    _elephantSize = elephant->boundingBox().size;
    elephantHome = winSize.center() + _elephantSize.at(0, 0.1f);
    elephant->setPosition(elephantHome);
    elephant->setOpacity(0);
    elephant->run(fadeIn(0.3f));

    for (const Side side : kSides) {
        const bool left = side == Side::Left;
        MenuItem& leaves = addObject(side, "lucky4_leaves_l", kLeavesZ);
        const Vec2 pit = winSize.center() + leaves.contentSize().at(left ? -0.46f : 0.585f, -1.15f);
        leaves.setPosition(pit);
        _holes[side] =
            addAt(*this, Sprite::fromFrame(left ? "lucky4_hole_l" : "lucky4_hole_r"), pit, sceneScale, kHoleZ);
        // The hole lies right behind its leaves and would show through them while they fade in.
        _holes[side]->setVisible(false);
        placeSign(side, pit);
    }
    fadeInObjects(0.3f);
    addScenery();
}

void Lucky4ChallengeScene::addScenery() {
    addCover(Sprite::fromFrame("lucky4_nakladka"), {0.5f, 0}, winSize.at(0.5f, 0), kForegroundZ);
    // From the centre of the window, in sizes of the question sign.
    for (const auto& [plist, offset] : {std::pair{"lucky4_waterfall_L.plist", Vec2(-1.1, 0.9)},
                                        {"lucky4_waterfall_R.plist", {0.6, 0.85}},
                                        {"lucky4_smoke_L.plist", {-1.1, 0.3}},
                                        {"lucky4_smoke_R.plist", {0.6, 0.15}},
                                        {"lucky4_waves.plist", {-2.1, -0.5}}}) {
        // The offsets are multiplied by the sign's size: for a sign of 100 by 50, the left
        // waterfall sits 110 left of the centre and 45 above it.
        addParticles(plist, winSize.center() + signSize().at(offset.x, offset.y), kSceneryZ);
    }
}

void Lucky4ChallengeScene::beginAnimations() {
    TwoSignChallenge::beginAnimations();
    // Not before the leaves are opaque.
    after(0.6f, [this] {
        // A quick pick may already have lost by now. The holes then stay hidden, as walkPast needs
        // solid ground.
        for (const Side side : kSides) _holes[side]->setVisible(gamble().state() != Gamble::State::Lost);
    });
    beginSlonStandAnimation();
}

void Lucky4ChallengeScene::beginSlonStandAnimation() {
    // Restarts itself through the final call instead of repeating, so that each pause is drawn
    // anew: a random 0.5 gives 0.6 + 0.6 = 1.2 seconds.
    elephant->run(sequence(animate(createFrameAnimation("lucky4_slon_stand_%d", 0, 6, 0.8f, true)),
                           delay(static_cast<float>(0.6 + 1.2 * randomUnit())),
                           call([this] { beginSlonStandAnimation(); })));
}

void Lucky4ChallengeScene::animateTouch1(Side side) {
    addParticles("lucky4_tap_trap.plist", objectOn(side).position(), kEffectZ);
}

float Lucky4ChallengeScene::animateObject(Side side, Pose pose, float /*wait*/) {
    // The first round poses both sides as closed before anything was picked. Going on would stop
    // the idle loop for nothing.
    if (isBeforeFirstPick()) return 0;
    // Ends the idle loop too, including its pending restart, which would otherwise change frames
    // during the walk.
    elephant->stopAllActions();
    if (pose == Pose::Open) return gamble().state() == Gamble::State::Won ? walkIntoPit(side) : walkPast(side);
    if (gamble().hasNextRound()) return dropBack();
    // Reached after the last win, when no elephant comes back. The base class does not use the 0
    // in that case.
    for (const Side each : kSides) _holes[each]->setVisible(false);
    return 0;
}

Action Lucky4ChallengeScene::walkTo(Side side) const {
    // The elephant is placed by its middle, so the target lies about a third of its height above
    // the pit to bring the feet down to it.
    const Vec2 overPit = objectOn(side).position() + _elephantSize.at(0, side == Side::Left ? 0.38f : 0.345f);
    return spawn(cue(Sound::ElephantWalk), stride(kWalkSeconds), moveTo(kWalkSeconds, overPit));
}

Action Lucky4ChallengeScene::squash() const {
    // Takes 0.3 seconds and ends on the plain scene scale: at scale 2 it goes to 2.2 wide by 1.8
    // high, then back to 2.
    return sequence(scaleTo(0.15f, 1.1f * sceneScale, 0.9f * sceneScale), scaleTo(0.15f, sceneScale));
}

float Lucky4ChallengeScene::walkIntoPit(Side side) {
    const Vec2 pit = objectOn(side).position();
    const Action fall = spawn(animate(createFrameAnimation("lucky4_slon_falling_%d", 0, 17, kFallSeconds)),
                              sequence(cue(Sound::ElephantScream), delay(0.4f), cue(Sound::ElephantFall)),
                              sequence(delay(0.3f), squash()),
                              sequence(delay(0.83f), call([this, pit] { addParticles(kDust, pit, kPitDustZ); })));
    elephant->run(sequence(walkTo(side), fall, fadeOut(0.15f)));
    // The picked leaves vanish 0.3 seconds into the fall, from 1.3 to 1.45 seconds after the
    // start. dropBack brings them back.
    spriteOn(side).run(sequence(delay(kWalkSeconds + 0.3f), fadeOut(0.15f)));
    // The elephant is gone after 1 + 1 + 0.15 = 2.15 seconds, so the 2.3 returned here leave a
    // short rest before the win is shown.
    return kWalkSeconds + kFallSeconds + 0.3f;
}

float Lucky4ChallengeScene::walkPast(Side side) {
    // Hidden before the first step, so that no pit is seen under an elephant that does not fall.
    for (const Side each : kSides) _holes[each]->setVisible(false);
    // Outwards and down past the pit. Together with the growth to one and a half times the scale,
    // it seems to come towards the player.
    const Vec2 exit = objectOn(side).position() + _elephantSize.at(side == Side::Left ? -0.6f : 0.6f, -1.2f);
    const Action walkOn =
        spawn(stride(kWalkOnSeconds), moveTo(kWalkOnSeconds, exit), scaleTo(kWalkOnSeconds, 1.5f * sceneScale),
              sequence(cue(Sound::ElephantWalk), delay(0.1f), cue(Sound::ElephantWin)));
    elephant->run(sequence(walkTo(side), walkOn));
    return kWalkSeconds + kWalkOnSeconds;
}

float Lucky4ChallengeScene::dropBack() {
    elephant->setFrame(kRestingFrame);
    // A full height above the window's top edge, which hides it entirely: with a window 600 high
    // and an elephant of 100, the middle is at 700 and the feet at 650.
    elephant->setPosition(elephantHome.x, winSize.height + _elephantSize.height);
    elephant->setOpacity(kOpaque);
    const auto land = [this] {
        playEffect(Sound::ElephantArrive);
        addParticles(kDust, elephantHome - _elephantSize.at(0, 0.35f), kDustZ);
        beginSlonStandAnimation();
    };
    elephant->run(sequence(moveTo(kDropSeconds, elephantHome), call(land), squash()));
    for (const Side side : kSides) spriteOn(side).run(fadeIn(kDropSeconds));
    return kDropSeconds;
}

void Lucky4ChallengeScene::animateFrog(Rect /*picked*/) {
    // The elephant has walked on, and that was the loss.
    countDownLoss();
}
