/*
 * Lets fireflies fly an orbit across six rings and turns a tap on a ring into a catch. The orbit
 * object gets its nodes from particleBlock() and moves them through particleUserData().
 * fireflyIn() finds them by their place, both for update(), which lights the rings, and for
 * catchAction(). A catch goes on to makePaymentOrFrogWithSprite(), which pays and opens the next
 * turn or ends the game. Targets and ringGlows share the ring's index.
 */
#include "bonus/games/BonusGame3Scene.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Audio.h"
#include "core/Effects.h"
#include "core/Random.h"
#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

enum Z { kZRing = -1, kZFireflies = 2, kZEnd = 100 };

constexpr int kRingCount = 6;
constexpr int kFireflyKinds = 4;
constexpr int kWingFrames = 12;
constexpr float kRevealSeconds = 0.8f;

/// The step at which each ring appears, the upper row first, in two orders that mirror each other.
using AppearanceSteps = std::array<float, kRingCount>;
// The upper right ring comes at step 0, the upper left and lower left both at step 2, and the
// lower right at step 4, which is 0.8 s.
constexpr AppearanceSteps kFromTheRight{2, 1, 0, 2, 3, 4};
constexpr AppearanceSteps kFromTheLeft{0, 1, 2, 4, 3, 2};
constexpr float kAppearanceStepSeconds = 0.2f;

}  // namespace

BonusGame3Scene::BonusGame3Scene()
    : PickScene({.sheets = {"bgame3"}, .background = "bgame3_bg.jpg", .hasCorners = false}, kFireflyPicks) {}

void BonusGame3Scene::initBegin() {
    const Size orbitSize = Size(1.25, 0.5) * winSize.height;
    const Vec2 corner((winSize.width - orbitSize.width) / 2, 0.28f * orbitSize.height);
    fireflyOrbit =
        addAt(*this, VyxOribitsMovement::initWithOrbit(kOrbitOctagram, orbitSize, *this), corner, 1, kZFireflies);

    ctaSprite = addFadedSprite("bgame3_cta", winSize.center());
    ctaSprite->setPositionY(winSize.height / 2 - 1.8f * heightOf(ctaSprite));
    addInterfacePanel(PanelStart::InPlace);
    addRings();
}

void BonusGame3Scene::addRings() {
    // Taken from the orbit's size, so initBegin() must have made the orbit before. Sideways places
    // are in units of reach.x and heights in ring heights: the lower middle ring is 1.76 ring
    // heights below the level of the upper outer ones.
    const Vec2 reach = fireflyOrbit->contentSize().at(0.344f, 0.092f);
    const float ringHeight = Sprite::fromFrame("bgame3_circle")->contentSize().height * bgScale;
    constexpr Vec2 kPlaces[kRingCount]{{-1, 0}, {0, 0.17}, {1, 0}, {-1, -1.59}, {0, -1.76}, {1, -1.59}};
    for (int ring = 0; ring < kRingCount; ++ring) {
        const Vec2 place = winSize.center() + Vec2(kPlaces[ring].x * reach.x, reach.y + kPlaces[ring].y * ringHeight);
        ringGlows.push_back(addFadedSprite("bgame3_circle!", place, kZRing));
        addTarget(addButton("bgame3_circle", place, kZRing, [this, ring] { catchAction(ring); }));
        target(ring)->setOpacity(0);
    }
}

NodePtr BonusGame3Scene::particleBlock() {
    const int kind = randomRounded(kFireflyKinds - 1) + 1;
    const auto firefly = fireflies.emplace_back(std::make_shared<Firefly>());
    firefly->setScale(bgScale);
    addParticlesOn(*firefly, "bonus3_behind_svetlyachok.plist", -1);
    firefly->body = firefly->addChild(Sprite::fromFrame(fmt::format("bgame3_bug1_{}_01", kind)));
    const AnimationPtr wingBeat = createFrameAnimation(fmt::format("bgame3_bug1_{}_%02d", kind), 0, kWingFrames, 0.8f);
    // The pace is asked for through the callback, so a later change of wingPace shows in the
    // running animation. A plain pointer is enough, as the firefly owns the body that runs this; a
    // shared one would make a cycle.
    firefly->body->run(atSpeed(repeatForever(animate(wingBeat)), [self = firefly.get()] { return self->wingPace; }));
    return firefly;
}

void BonusGame3Scene::particleUserData(const _particle& particle, Node& node) {
    node.setPosition(particle.screenX, particle.screenY);
    if (particle.speed == 0) return;
    // Hovering is harder work than gliding.
    constexpr double kHoverSpeed = 0.22;
    constexpr double kHoverPace = 1.9;
    // A speed of 0.22 or less gives 0 and so the pace 1.9, a speed of 0.61 gives 0.5 and 1.45, and
    // from 1 on the pace is 1.
    const double gliding = std::clamp((particle.speed - kHoverSpeed) / (1 - kHoverSpeed), 0.0, 1.0);
    static_cast<Firefly&>(node).wingPace = static_cast<float>(std::lerp(kHoverPace, 1.0, gliding));
}

void BonusGame3Scene::beginAnimations() {
    const AppearanceSteps& steps = randomUnit() > 0.5 ? kFromTheRight : kFromTheLeft;
    for (int ring = 0; ring < kRingCount; ++ring) {
        after(steps[ring] * kAppearanceStepSeconds, [this, ring] { fadeInRing(ring); });
    }
    after(0.5f, [this] { pulseCTA(); });
    after(1, [this] {
        enableTargets();
        scheduleUpdate();
    });
}

void BonusGame3Scene::fadeInRing(int ring) {
    target(ring)->run(fadeIn(0.4f));
    addParticlesOn(*target(ring), "bonus3_circle_appear.plist", 1);
    addParticlesOn(*target(ring), "bonus3_circle_sparks_standby.plist", -2);
}

void BonusGame3Scene::pulseCTA() {
    constexpr int kDimmed = 92;
    ctaSprite->run(sequence(fadeIn(0.2f), repeatForever(sequence(fadeTo(0.8f, kDimmed), fadeIn(0.8f)))));
}

void BonusGame3Scene::fadeCTA() {
    // The pulse never ends by itself and would fight the fade.
    ctaSprite->stopAllActions();
    ctaSprite->run(fadeOut(0.5f));
}

void BonusGame3Scene::update(float) {
    for (int ring = 0; ring < kRingCount; ++ring) {
        ringGlows[ring]->setOpacity(target(ring)->isEnabled() && fireflyIn(ring) ? kOpaque : 0);
    }
}

BonusGame3Scene::Firefly* BonusGame3Scene::fireflyIn(int ring) const {
    // The fireflies' positions are in the orbit's space, so the ring's centre is brought there
    // before they are compared.
    const Vec2 centre = fireflyOrbit->convertToLocal(target(ring)->position());
    const float radius = widthOf(target(ring)) / 2;
    const auto found = std::ranges::find_if(fireflies, [&](const auto& firefly) {
        return firefly->isVisible() && firefly->position().distanceTo(centre) < radius;
    });
    return found == fireflies.end() ? nullptr : found->get();
}

void BonusGame3Scene::catchAction(int ring) {
    playEffect(Sound::TapCircle);
    addParticlesOn(*target(ring), "bonus3_circle_push.plist", 0);
    fadeCTA();
    Firefly* const caught = fireflyIn(ring);
    // On a miss nothing has been picked and the targets are left as they are, so the player can
    // tap again at once.
    if (!caught) return;

    pickTarget(ring);
    caught->body->run(fadeOut(0.5f));
    // The growth ends at 0.5 s, before the targets are enabled again at 0.8 s, so in the next turn
    // fireflyIn() already skips the hidden firefly.
    caught->run(sequence(scaleBy(0.5f, 3), hide()));
    target(ring)->run(sequence(fadeOut(0.4f), hide()));
    makePaymentOrFrogWithSprite(ring);
}

void BonusGame3Scene::makePaymentOrFrogWithSprite(int ring) {
    const Rect box = target(ring)->boundingBox();
    if (isFrogNext()) {
        const SpritePtr end = addFadedSprite("bgame3_endofchapter", box.center(), kZEnd);
        end->run(sequence(fadeIn(0.24f), spawn(scaleTo(0.25f, 2.5f), fadeOut(0.25f))));
        after(kRevealSeconds, [this] { gameDone(); });
        return;
    }
    payPick({box.maxX(), box.maxY()});
    after(kRevealSeconds, [this] {
        enableTargets();
        pulseCTA();
    });
}
