/*
 * Runs a pick game in which a ship shoots at rings, as a chain of timed steps. initBegin puts the
 * panel and the ship outside the window and the rings in place but transparent; beginAnimations
 * then brings them in. A tap leads from ringAction, which fires the ball, to ringAction1, which
 * breaks the cliff where it lands, and on to makePaymentOrFrog, which either pays and enables the
 * targets again or ends the game. The ring index is handed down this whole chain and selects the
 * positions and pictures.
 */
#include "bonus/games/BonusGame6Scene.h"

#include <fmt/format.h>

#include <numeric>

#include "bonus/Motions.h"
#include "core/Audio.h"
#include "core/Effects.h"
#include "core/LocationAssets.h"
#include "core/Random.h"
#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

enum Z { kZBall = -1, kZDamage, kZRing, kZQuestion, kZShip, kZPanel };

constexpr int kRingCount = 8;
/// The lower left of each ring's damage pictures, in design units.
constexpr Vec2 ringPositions[kRingCount]{{908.5, 581.1}, {812.5, 110.5}, {670, 355},   {543, 507},
                                         {395.5, 521},   {500, 288.5},   {324, 265.5}, {662.5, 604}};
/// From the window's centre to where the ball lands.
constexpr Vec2 shotOffsets[kRingCount]{{398, 250},  {292.5, -190}, {150, 38},   {32.5, 189},
                                       {-113, 204}, {-17.5, -28},  {-189, -68}, {140, 272.5}};
// Added to a ring's lower left in design units, before scaling: ring 0 is placed at (908.5 + 59,
// 581.1 + 72) = (967.5, 653.1).
constexpr Vec2 kCornerToRing{59, 72};
constexpr int kShipFrames = 8;
constexpr int kCracksPicture = 1;
constexpr int kHolePicture = 11;
/// The well of the win panel, and the room that the panel leaves under itself, in heights of the panel.
constexpr float kWellUp = 0.55f;
constexpr float kPanelLift = 0.06f;

}  // namespace

BonusGame6Scene::BonusGame6Scene() : PickScene({.sheets = {"bgame6"}, .background = "bgame6_back.jpg"}, kShipPicks) {}

Vec2 BonusGame6Scene::shotTarget(int ring) const {
    // The centre is already in window units, so the offset alone is scaled, by the background's
    // stretch on each axis.
    return winSize.center() + onScreen(shotOffsets[ring]);
}

void BonusGame6Scene::initBegin() {
    interfacePanel = addSprite("bgame6_score", winSize.at(0.5f, 0), kZPanel);
    interfacePanel->setPositionY(-heightOf(interfacePanel));
    addWinLabel(kWellUp);

    shipBase = winSize.center() - Vec2(1, 0.6) * widthOf(interfacePanel);
    shipSprite = addSprite("bgame6_ship_1", shipBase, kZShip);
    shipSprite->setPositionX(-1.1f * widthOf(shipSprite));
    shipSprite->run(repeatForever(animate(createFrameAnimation("bgame6_ship_%d", 0, kShipFrames, 2))));

    for (int ring = 0; ring < kRingCount; ++ring) {
        const Vec2 place = onScreen(ringPositions[ring] + kCornerToRing);
        addTarget(addButton("bgame6_ring", place, kZRing, [this, ring] { ringAction(ring); }));
        target(ring)->setOpacity(0);
        questionMarks.push_back(addFadedSprite("bgame6_question", place, kZQuestion));
    }
}

void BonusGame6Scene::beginAnimations() {
    after(1, [this] { beginAnimationsAction1(); });
    after(1.6f, [this] { beginAnimationsAction2(); });
}

void BonusGame6Scene::beginAnimationsAction1() {
    interfacePanel->run(easeSineOut(moveTo(0.3f, {winSize.width / 2, (0.5f + kPanelLift) * heightOf(interfacePanel)})));
    shipSprite->run(easeSineOut(moveTo(0.8f, shipBase)));
    playEffect(Sound::ShipArrive);
}

void BonusGame6Scene::beginAnimationsAction2() {
    std::vector<int> waiting(kRingCount);
    std::iota(waiting.begin(), waiting.end(), 0);
    float wait = 0;
    while (!waiting.empty()) {
        // A random pick among the rings still waiting; with one left the argument is 0, so the
        // index stays in range.
        const auto next = waiting.begin() + randomRounded(static_cast<int>(waiting.size()) - 1);
        const Action appear = sequence(delay(wait), fadeIn(0.2f));
        const SpritePtr& mark = questionMarks[*next];
        target(*next)->run(appear);
        mark->run(appear);
        mark->run(bob(0.08f * heightOf(mark), 1.05f, 1.95f));
        // Erasing invalidates next, so this must follow its last use.
        waiting.erase(next);
        wait += 0.1f;
    }
    // The eight rings start at 0 to 0.7 s and take 0.2 s to fade in; wait ends at 0.8, so taps
    // open at 0.9 s, just as the last ring is fully visible.
    after(wait + 0.1f, [this] { enableTargets(); });
}

void BonusGame6Scene::ringAction(int ring) {
    pickTarget(ring);
    questionMarks[ring]->run(fadeOut(0.5f));
    target(ring)->run(fadeOut(0.3f));

    const Vec2 ship = shipSprite->position();
    const Vec2 muzzle = ship + shipSprite->boundingBox().size.at(0.17f, -0.23f);
    addParticles("bgame6_ship_smoke.plist", muzzle, kZBall);
    addParticles("bgame6_ship_boom.plist", muzzle, kZShip + 1);
    playEffect(Sound::CannonShoot);

    // Both control points of the curve are this point, half a ring's height above the middle of
    // the straight line. The ball thus flies in a shallow arc and at half time is 3/8 of a ring's
    // height above that line.
    const Vec2 peak = (ship + shotTarget(ring)) / 2 + Vec2(0, heightOf(target(ring)) / 2);
    const SpritePtr ball = addSprite("bgame6_cannonball", ship, kZBall);
    ball->run(sequence(bezierTo(0.5f, peak, peak, shotTarget(ring)), call([this, ring] { ringAction1(ring); }),
                       fadeOut(0.1f), removeSelf()));
}

void BonusGame6Scene::ringAction1(int ring) {
    const SpritePtr cracks = addDamage(ring, kCracksPicture);
    for (const auto* plist : {"bgame6_explosion_smoke.plist", "bgame6_explosion2.plist", "bgame6_explosion.plist"}) {
        addParticles(plist, cracks->boundingBox().center(), kZRing);
    }
    playEffect(Sound::CannonHit);
    cracks->run(fadeIn(0.1f));
    const SpritePtr hole = addDamage(ring, kHolePicture);
    // Payment follows 0.1 + 0.5 + 0.31 = 0.91 s after the hit, when the hole is fully visible.
    hole->run(sequence(delay(0.1f), fadeIn(0.5f), delay(0.31f), call([this, ring] { makePaymentOrFrog(ring); })));
}

SpritePtr BonusGame6Scene::addDamage(int ring, int picture) {
    // Files count rings from 1: ring 0 has its cracks in bgame6_e1_1.png and its hole in
    // bgame6_e1_11.png.
    SpritePtr damage = LocationLoadSprite(bonusGameAssetPath(fmt::format("bgame6_e{}_{}.png", ring + 1, picture)));
    stretch(*addAt(*this, damage, onScreen(ringPositions[ring]), 1, kZDamage));
    damage->setAnchor({0, 0});
    damage->setOpacity(0);
    return damage;
}

void BonusGame6Scene::makePaymentOrFrog(int ring) {
    const Vec2 place = shotTarget(ring);
    if (isFrogNext()) {
        const SpritePtr end = addFadedSprite("bgame6_endofchapter", place, kZRing);
        end->run(sequence(fadeIn(0.2f), delay(0.2f), spawn(fadeOut(0.2f), scaleTo(0.2f, 2.5f * bgScale))));
        // The picture has faded after 0.6 s, which leaves 0.2 s before the end; this path doesn't
        // enable the targets again.
        after(0.8f, [this] { gameDone(); });
        return;
    }
    addFadedSprite(getPrizeFrameName(currentCell()), place, kZRing)->run(fadeIn(0.2f));
    payPick(place, 1);
    after(0.4f, [this] { enableTargets(); });
}
