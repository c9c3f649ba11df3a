/*
 * Drops the items of a planned stage from the palm that the player taps. makePlan() stores the
 * stages, and each tap takes the next one, whichever palm it is, so the choice only decides where
 * things fall. palmAction() locks the palms and shakes the tree; palmAction1() schedules the falls
 * through dropFruit() and dropFrog(), which share drop(), and then either unlocks the palms or, if
 * the stage held a frog, ends the game.
 */
#include "bonus/games/BonusGame5Scene.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Audio.h"
#include "core/Effects.h"
#include "core/GameData.h"
#include "core/LocationAssets.h"
#include "core/Random.h"
#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

// A fruit falls between the back and the front of the baskets and so seems to land inside; the
// frog, in front of both, sits before them.
enum Z { kZWaves = -1, kZPalm, kZBasketBack, kZFruit = 3, kZBasketFront, kZFrog, kZLanding };

struct PalmPlace {
    Vec2 foot;         ///< From the window's centre, in design units.
    float crownShift;  ///< How far beside the foot the items hang, in widths of the palm.
};

constexpr PalmPlace kPalms[]{{{-307.944, -279.18}, -0.08f}, {{-33.696, -263.2}, 0.02f}, {{270.504, -265.08}, 0.0125f}};
/// A fruit's size, not its kind, tells its worth.
constexpr std::array<float, kTopPrizeCode + 1> kFruitScales{0, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 1};
constexpr int kFruitKinds = 3;
constexpr float kSecondsBetweenItems = 1;
constexpr float kAppearSeconds = 0.2f;
constexpr float kFallSeconds = 0.4f;
constexpr int kRockingTag = 100;

/// From `least` to twice as much.
float orUpToTwice(float least) {
    return least * static_cast<float>(1 + randomUnit());
}

Action shake() {
    struct Swing {
        float seconds;
        float degrees;
    };
    // Each time is stretched on its own, so the whole shake, with the first 0.1 s, takes between
    // 0.7 and 1.3 s. The last swing ends at exactly 0 degrees, since twice nothing is nothing, and
    // leaves the palm upright.
    constexpr Swing kSwings[]{{0.05f, 2}, {0.05f, -2}, {0.1f, -1.5f}, {0.1f, 1.5f}, {0.1f, -1}, {0.1f, 1}, {0.1f, 0}};
    std::vector<Action> steps{rotateBy(0.1f, orUpToTwice(-2))};
    for (const Swing& swing : kSwings) {
        const float seconds = orUpToTwice(swing.seconds);
        steps.push_back(rotateTo(seconds, orUpToTwice(swing.degrees)));
    }
    return sequence(std::move(steps));
}

}  // namespace

BonusGame5Scene::BonusGame5Scene() : BonusScene({.sheets = {"bgame5"}, .background = "bgame5_back.jpg"}) {}

double BonusGame5Scene::makePlan(double prize) {
    plan = planStages(prize, _cData->BetNow, TieBreak::Last);
    return plan.plannedTotal;
}

void BonusGame5Scene::initBegin() {
    addInterfacePanel(PanelStart::AboveWindow);
    for (int index = 0; index < std::ssize(kPalms); ++index) addPalm(index);

    const Vec2 baskets = winSize.center() + Vec2(12.8232f * bgScaleX, -246.75f * bgScaleY);
    stretch(*addSprite("bgame5_beforepalms", baskets, kZBasketBack));
    const SpritePtr basketFronts = addSprite("bgame5_nakladka", winSize.at(0.5f, 0), kZBasketFront);
    basketFronts->setAnchor({0.5f, 0});
    stretch(*basketFronts);
    stretch(*addParticles("bgame5_waves.plist", winSize.center() + Vec2(-140.4, 206.8), kZWaves));

    enableAllBoxes(false);
    after(0.5f, [this] { enableAllBoxes(true); });
}

void BonusGame5Scene::addPalm(int index) {
    const Vec2 foot = winSize.center() + Vec2(kPalms[index].foot.x * bgScaleX, kPalms[index].foot.y * bgScaleY);
    const std::string frame = fmt::format("bgame5_palm{}", index + 1);
    Palm& palm = palms.emplace_back();
    palm.tree = addSprite(frame, foot, kZPalm);
    palm.tree->setAnchor({0.5f, 0.01f});

    const Size size = palm.tree->boundingBox().size;
    palm.tapArea = addAt(*this, MenuItem::area(size, [this, index] { palmAction(index); }), foot + size.at(0, 0.49f));
    palm.tapArea->setName(frame);
    // The first palm's height serves for all, so the marks hang equally high above their feet. For
    // index 0 this works because its tree has just been set.
    const Vec2 crown = foot + Vec2(0, 0.85f * heightOf(palms.front().tree));
    palm.questionMark = addFadedSprite("bgame5_question", crown, kZPalm + 1);
}

void BonusGame5Scene::beginAnimations() {
    after(0.5f, [this] {
        slidePanelIn();
        pulseCTA();
    });
}

void BonusGame5Scene::enableAllBoxes(bool enabled) {
    for (const Palm& palm : palms) palm.tapArea->setEnabled(enabled);
}

void BonusGame5Scene::pulseCTA() {
    float lag = 0.01f;
    for (const Palm& palm : palms) {
        const Vec2 rise(0, 0.08f * heightOf(palm.questionMark));
        palm.questionMark->run(
            sequence(fadeIn(0.2f), delay(lag), repeatForever(sequence(moveBy(0.8f, rise), moveBy(0.8f, -rise)))));
        // Waits of 0.01, 0.21 and 0.41 s set the marks bobbing one after the other.
        lag += 0.2f;
    }
}

void BonusGame5Scene::fadeCTA() {
    for (const Palm& palm : palms) {
        Sprite& mark = *palm.questionMark;
        mark.run(sequence(fadeOut(0.2f), call([&mark] { mark.stopAllActions(); })));
    }
}

void BonusGame5Scene::palmAction(int index) {
    // The palms stay locked until the items have landed, so stages cannot overlap; after a frog
    // they are not opened again.
    enableAllBoxes(false);
    fadeCTA();
    playEffect(Sound::TreeShake);
    palms[index].tree->run(shake());
    after(0.3f, [this, index] { palmAction1(index); });
}

void BonusGame5Scene::palmAction1(int index) {
    const StagePlan::Stage& stage = plan.stageCells[stageIndex++];
    const Vec2 foot = palms[index].tree->position();
    const Size size = palms[index].tree->boundingBox().size;
    const Vec2 crown = foot + size.at(0, 0.75f);

    float wait = 0;
    for (const int code : stage) {
        // An empty cell adds no wait, so it leaves no gap between the items.
        if (code == kEmptyCell) continue;
        // Spreads the items by up to 0.11 palm widths to either side of the point where they hang.
        // They start 0.75 palm heights above the foot and fall by 0.77, which ends 0.02 below it.
        const Vec2 from = crown + size.at(kPalms[index].crownShift + static_cast<float>(0.22 * randomUnit() - 0.11), 0);
        const Fall fall{.from = from, .to = from - size.at(0, 0.77f), .wait = wait};
        addParticles("bgame5_palm_tap.plist", crown, kZPalm + 1);
        if (code == kFrogCell) {
            dropFrog(fall);
        } else {
            dropFruit(code, fall, foot + Vec2(0, 20 * bgScale));
        }
        wait += kSecondsBetweenItems;
    }

    if (std::ranges::count(stage, kFrogCell) > 0) {
        // Timed from the last item, which need not be the frog: fruit that follows it must still be counted.
        const float lastLanding = wait - kSecondsBetweenItems + kAppearSeconds + kFallSeconds;
        // With three items wait is 3, the last lands at 3 - 1 + 0.2 + 0.4 = 2.6 s, and the game
        // ends at 3.4 s.
        after(lastLanding + 0.8f, [this] { gameDone(); });
        return;
    }
    after(wait + 0.2f, [this] {
        enableAllBoxes(true);
        pulseCTA();
    });
}

// Plays the whole fall: the item waits unseen, grows into view for 0.2 s, falls for 0.4 s and then
// runs `landed`, so whatever must wait for the landing belongs there.
void BonusGame5Scene::drop(Node& item, float scale, const Fall& fall, Action landed) {
    item.setScale(0.05f);
    item.run(sequence(delay(fall.wait), spawn(fadeIn(kAppearSeconds), scaleTo(kAppearSeconds, scale)),
                      easeSineInOut(moveTo(kFallSeconds, fall.to)), std::move(landed)));
}

void BonusGame5Scene::dropFruit(int code, const Fall& fall, Vec2 basket) {
    const std::string frame = fmt::format("bgame5_fruit{}", 1 + randomRounded(kFruitKinds - 1));
    Sprite& fruit = *addFadedSprite(frame, fall.from, kZFruit);
    fruit.setAnchor({0.5f, 0.1f});
    // Runs beside the fall under its own tag, so that the landing can stop the rocking without
    // touching the sequence that is just running.
    fruit.run(repeatForever(sequence(rotateBy(0.2f, -3), rotateBy(0.2f, 3))), kRockingTag);
    const Action landed = call([this, code, basket, &fruit] {
        payPrize(plan.prizeTable[code], fruit.position() + fruit.contentSize().at(0, 0.5f * fruit.scaleY()));
        fruit.stopActionsByTag(kRockingTag);
        addParticles("bgame5_korzina_fruitfall.plist", basket, kZLanding);
    });
    drop(fruit, kFruitScales[code] * bgScale, fall, landed);
}

void BonusGame5Scene::dropFrog(Fall fall) {
    const SpritePtr frog = addFadedSprite("bgame5_frog1", fall.from, kZFrog);
    // The frog sits a little lower than a fruit lies. `fall` is a copy, so the change stays here,
    // and the shadow takes the lowered place as its seat.
    fall.to.y -= 0.15f * heightOf(frog);
    const Action landed = call([this, seat = fall.to] {
        const SpritePtr shadow = LocationLoadSprite(bonusGameAssetPath("bgame5_frog_shadow.png"));
        addAt(*this, shadow, seat - shadow->contentSize().at(0.2f, 0.8f) * bgScale, bgScale, kZFrog - 1);
        playEffect(Sound::LuckyFailure);
    });
    const auto croak = [](bool back) {
        return animate(createFrameAnimation("bgame5_frog%d", 0, 3, 0.3f, false, back));
    };
    drop(*frog, bgScale, fall, sequence(landed, croak(false), croak(true)));
}
