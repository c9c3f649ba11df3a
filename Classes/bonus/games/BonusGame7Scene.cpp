/*
 * Runs a drag game on top of an orbit that supplies the swimmers. The orbit gets its nodes from
 * particleBlock and moves them through particleUserData, while the touch handlers take one
 * seahorse off its path and keep it in heldSeahorse. release ends a drag by letting go or by
 * feeding, and a feed sets touchLock until continueAfterPayment clears it after the payout.
 * Seahorses are placed in the orbit's space and oysters in the scene's, so points are converted
 * between the two.
 */
#include "bonus/games/BonusGame7Scene.h"

#include <algorithm>
#include <utility>

#include "bonus/Motions.h"
#include "bonus/games/BGOyster.h"
#include "bonus/games/Seahorse.h"
#include "core/Audio.h"
#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

// The prizes share layer 2 with the seahorses, so the water above them goes on from 3.
enum Z { kZSpecks = -2, kZBubbles = 0, kZOyster, kZSeahorses, kZPrize = kZSeahorses, kZWater, kZPanel };

constexpr int kOysterCount = 3;

}  // namespace

BonusGame7Scene::BonusGame7Scene()
    : PickScene({.sheets = {"bgame7"}, .background = "bgame7_bg.jpg", .hasCorners = false}, kSeahorsePicks) {}

void BonusGame7Scene::initBegin() {
    const Size orbitSize = Size(1.6, 1.6) * winSize.height;
    seahorseOrbit = VyxOribitsMovement::initWithOrbit(kOrbitSuperEight, orbitSize, *this);
    addAt(*this, seahorseOrbit, winSize.center() - orbitSize.center(), 1, kZSeahorses);

    addInterfacePanel(PanelStart::InPlace, kZPanel);
    const Size panel = interfacePanel->boundingBox().size;
    ctaSprite = addSprite("bgame7_cta", winSize.at(0.5f, 1) - panel.at(0, 1.4f), kZPanel);
    pulseCTA();

    addParticles("Water_BackgroundWaves.plist", winSize.center(), kZWater);
    addParticles("Water_FallingPieces.plist", winSize.center(), kZSpecks);
    for (int index = 0; index < kOysterCount; ++index) {
        // Indices 0, 1 and 2 give -0.66, 0 and 0.66 panel widths, a row centred in the window.
        const Vec2 place = winSize.center() + panel.at(static_cast<float>(index - 1) * 0.66f, -2.15f);
        oysters.push_back(addAt(*this, BGOyster::initWithIndex(index), place, bgScale, kZOyster));
        addParticles("Water_BubblesOyster.plist", place, kZBubbles)->setScale(1);
    }
    setTouchEnabled(true);
}

NodePtr BonusGame7Scene::particleBlock() {
    // The same node is kept here for hit tests and handed to the orbit; emplace_back returns a
    // reference to the new element.
    return seahorses.emplace_back(createNode<Seahorse>(bgScale));
}

void BonusGame7Scene::particleUserData(const _particle& particle, Node& node) {
    // The cast relies on particleBlock creating nothing but Seahorse nodes.
    static_cast<Seahorse&>(node).follow(particle);
}

void BonusGame7Scene::pulseCTA() {
    ctaSprite->run(ctaPulse());
    ctaSprite->run(fadeIn(0.4f));
}

bool BonusGame7Scene::onTouchBegan(const Touch& touch) {
    if (touchLock) return false;
    const Vec2 point = seahorseOrbit->convertToLocal(touch.location);
    const auto hit = std::ranges::find_if(seahorses, [point](const auto& each) { return each->canBeGrabbedAt(point); });
    // The other touch handlers use heldSeahorse without a null check, so true is returned only
    // once it is set.
    if (hit == seahorses.end()) return false;
    heldSeahorse = *hit;
    heldSeahorse->grab();
    return true;
}

void BonusGame7Scene::onTouchMoved(const Touch& touch) {
    heldSeahorse->dragTo(seahorseOrbit->convertToLocal(touch.location));
    for (const auto& oyster : oysters) {
        oyster->setState(oyster->mouth().contains(touch.location) ? BGOyster::State::Open : BGOyster::State::Closed);
    }
}

void BonusGame7Scene::onTouchEnded(const Touch& touch) {
    heldSeahorse->setPosition(seahorseOrbit->convertToLocal(touch.location));
    const auto hungry = std::ranges::find_if(oysters, [&](const auto& oyster) {
        // Open is set while the finger moves, so lifting it feeds an oyster that has already
        // opened.
        return oyster->state() == BGOyster::State::Open && oyster->mouth().contains(touch.location);
    });
    release(hungry == oysters.end() ? nullptr : hungry->get());
}

void BonusGame7Scene::onTouchCancelled(const Touch&) {
    release(nullptr);
}

void BonusGame7Scene::release(BGOyster* oyster) {
    const auto seahorse = std::exchange(heldSeahorse, nullptr);
    for (const auto& each : oysters)
        each->setState(each.get() == oyster ? BGOyster::State::Eating : BGOyster::State::Closed);
    if (!oyster) return seahorse->letGo();

    touchLock = true;
    // Set before the payout begins, since continueAfterPayment may call escape on it.
    lastFed = seahorse;
    fadeCTA();
    // A quarter of the oyster's height below its position, converted below because the seahorse
    // moves in the orbit's space.
    const Vec2 throat = oyster->position() - oyster->boundingBox().size.at(0, 0.25f);
    seahorse->feedTo(seahorseOrbit->convertToLocal(throat), [this, oyster] { beginPayoutOysterIndex(*oyster); });
}

void BonusGame7Scene::beginPayoutOysterIndex(BGOyster& oyster) {
    if (isFrogNext()) return after(0.1f, [this, &oyster] { burp(oyster); });

    const Action pay = call([this, &oyster] { payPick(oyster.position()); });
    const Action goOn = call([this, &oyster] {
        oyster.setState(BGOyster::State::Closed);
        continueAfterPayment();
    });
    const SpritePtr prize = addFadedSprite(getPrizeFrameName(currentCell()), oyster.position(), kZPrize);
    // goOn comes after the prize has faded, so touches stay locked for the whole payout.
    prize->run(sequence(fadeIn(0.31f), throb(bgScale, pay), delay(0.6f), fadeOut(0.2f), goOn, removeSelf()));
}

void BonusGame7Scene::burp(const BGOyster& oyster) {
    playEffect(Sound::OysterBurp);
    addCommonParticles("Particles/sparks1.plist", oyster.position(), kZPrize);
    addParticles("Water_BubblesEmpty.plist", oyster.position(), kZPrize);
    after(0.8f, [this] { gameDone(); });
}

void BonusGame7Scene::continueAfterPayment() {
    // The longest plan needs one feed more than there are seahorses, and in a wide window none comes back by itself.
    if (std::ranges::all_of(seahorses, &Seahorse::isEaten)) lastFed->escape();
    touchLock = false;
    pulseCTA();
}
