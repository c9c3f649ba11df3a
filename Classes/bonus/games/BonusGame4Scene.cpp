/*
 * Runs a picking game in turns over a four by four field of circles. beginRoundAnimationAction()
 * opens a turn and circleAction() takes the tap; then eatFuitForm() sends a fruit to the beak,
 * pays there and returns through qMarksFadeIn() to the next turn, while makeEndOff() is the way
 * out. The toucan is two sprites at one perch, shown one at a time. The targets and questionMarks
 * share an index.
 */
#include "bonus/games/BonusGame4Scene.h"

#include <fmt/format.h>

#include "bonus/Motions.h"
#include "core/Audio.h"
#include "core/Effects.h"
#include "core/Random.h"
#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

enum Z { kZFieldParticles = 1, kZCircle, kZFind = 4, kZTukan = 10, kZTapParticles = 100 };

constexpr int kFruitKinds = 5;
constexpr int kSittingFrames = 10;
constexpr int kEatingFrames = 21;
constexpr int kStepsPerTick = 3;

}  // namespace

BonusGame4Scene::BonusGame4Scene()
    : PickScene({.sheets = {"bgame4", "bgame4_sit", "bgame4_eat"}, .background = "bgame4_bg.jpg"}, kToucanPicks) {}

void BonusGame4Scene::initBegin() {
    addCommonParticles("Particles/Standby_CenterField.plist", winSize.center(), 0);
    addInterfacePanel(PanelStart::AboveWindow);
    addTukan();
    initGameField();
}

void BonusGame4Scene::addTukan() {
    // The perch takes only the height from here; base.x serves for the place where the bird waits
    // before it moves in.
    const Vec2 base = winSize.center() - interfacePanel->boundingBox().size.at(1.02f, 1.05f);
    tukanSitting = addSprite("bgame4_tukan_sitting_1", base, kZTukan);
    tukanSitting->setPositionX(base.x - 1.5f * widthOf(tukanSitting));
    tukanPerch = {widthOf(tukanSitting) / 2, base.y};
    tukanEating = addFadedSprite("bgame4_tukan_eating_1", tukanPerch, kZTukan);
    beakPoint = tukanPerch + tukanEating->boundingBox().size.at(0.25f, 0.25f);
}

void BonusGame4Scene::initGameField() {
    const Size size = Sprite::fromFrame("bgame4_circle")->contentSize();
    const float step = size.width * bgScale;
    const Vec2 first = winSize.center() + Vec2(-0.05, 0.85) * step;
    fieldMiddle = first + Vec2(1.5, -0.5) * step;
    for (int index = 0; index < kCircleCount; ++index) {
        // Index 6 is column 2 of row 1, two steps right of the first circle and one below it. A
        // step is a circle's width, so neighbours touch.
        const Vec2 place = first + Vec2(index % kSide, -(index / kSide)) * step;
        addTarget(addButton("bgame4_circle", place, kZCircle, [this, index] { circleAction(index); }));
        target(index)->setOpacity(0);
        questionMarks[index] = addAt(*target(index), Sprite::fromFrame("bgame4_question"), size.center(), 0.01f, 1);
        questionMarks[index]->setOpacity(0);
    }
}

void BonusGame4Scene::beginAnimations() {
    after(1, [this] {
        slidePanelIn();
        tukanSitting->run(moveTo(0.5f, tukanPerch));
        circlesAppear();
    });
}

void BonusGame4Scene::playCountTick() {
    // Sounds at steps 0, 3, 6 and so on. The count is not reset between payments.
    if (countSteps++ % kStepsPerTick == 0) playEffect(Sound::PayoutMoney1);
}

void BonusGame4Scene::circlesAppear() {
    float wait = 0;
    for (int index = 0; index < kCircleCount; ++index) {
        target(index)->run(sequence(delay(wait), fadeIn(0.15f)));
        const Action sparks =
            call([this, index] { addParticlesOn(*questionMarks[index], "bgame4_circle_appear.plist", 0); });
        questionMarks[index]->run(sequence(delay(wait + 0.2f), sparks, popUp(0.15f, 1)));
        wait += 0.075f;
    }
    // This is at 16 * 0.075 = 1.2 s, while the last mark starts to grow only at 1.125 + 0.2 =
    // 1.325 s; circlePressAnimation() allows for a tap in between.
    after(wait, [this] { beginRoundAnimationAction(); });
}

void BonusGame4Scene::qMarksFadeIn() {
    constexpr float kSeconds = 0.3f;
    for (int index = 0; index < kCircleCount; ++index) {
        if (!isPicked(index)) questionMarks[index]->run(fadeIn(kSeconds));
    }
    after(kSeconds, [this] { beginRoundAnimationAction(); });
}

void BonusGame4Scene::beginRoundAnimationAction() {
    fieldMiddleParticles = addParticles("bgame4_field_middle.plist", fieldMiddle, kZFieldParticles);
    enableTargets();
    for (int index = 0; index < kCircleCount; ++index) {
        const SpritePtr& mark = questionMarks[index];
        const float rise = 0.05f * mark->contentSize().height;
        // Marks of picked circles have faded out and stay still. Even and odd ones bob in opposite
        // directions, with the two times swapped as well.
        if (mark->opacity() != 0) mark->run(index % 2 == 0 ? bob(rise, 1.05f, 1.95f) : bob(-rise, 1.95f, 1.05f));
    }
    showTukanEating(false);
    beginTukanSitAnimation();
}

// Calls itself again after a rest of 0.8 to 2.9 s, so it goes on until stopAllActions() breaks the
// chain.
void BonusGame4Scene::beginTukanSitAnimation() {
    const auto rest = static_cast<float>(0.8 + 2.1 * randomUnit());
    tukanSitting->run(sequence(animate(createFrameAnimation("bgame4_tukan_sitting_%d", 0, kSittingFrames, 1.1f, true)),
                               delay(rest), call([this] { beginTukanSitAnimation(); })));
}

void BonusGame4Scene::showTukanEating(bool eating) {
    tukanSitting->setOpacity(eating ? 0 : kOpaque);
    tukanEating->setOpacity(eating ? kOpaque : 0);
}

void BonusGame4Scene::circleAction(int index) {
    pickTarget(index);
    circlePressAnimation(index);
    if (isFrogNext()) {
        makeEndOff(index);
    } else {
        eatFuitForm(index);
    }
}

void BonusGame4Scene::circlePressAnimation(int index) {
    fieldMiddleParticles->stopEmitting();
    const MenuItemPtr& circle = target(index);
    for (const SpritePtr& mark : questionMarks) {
        // Ends the bobbing, and in an early first turn also a growth that is still waiting, before
        // the marks are moved back to the middle of their circles.
        mark->stopAllActions();
        mark->run(moveTo(0.15f, circle->contentSize().center()));
        // An early tap catches the last marks before they have grown, so the others are also brought to size.
        const bool tapped = mark == questionMarks[index];
        mark->run(tapped ? spawn(fadeOut(0.3f), scaleTo(0.3f, 2)) : spawn(fadeOut(0.2f), scaleTo(0.2f, 1)));
    }
    circle->run(fadeOut(0.3f));
    addParticles("bgame4_tap_question.plist", circle->position(), kZTapParticles);
    playEffect(Sound::LuckyChoose);
}

SpritePtr BonusGame4Scene::addFind(std::string_view frame, int index) {
    SpritePtr find = addFadedSprite(frame, target(index)->position(), kZFind);
    find->setScale(0);
    return find;
}

void BonusGame4Scene::eatFuitForm(int index) {
    const SpritePtr fruit = addFind(fmt::format("bgame4_fruit{}", randomRounded(kFruitKinds - 1) + 1), index);
    // Both control points of the curve are this one, so the fruit does not reach it: halfway it is
    // 0.75 * 0.7 = 0.525 circle heights above the midpoint of the straight line.
    const Vec2 peak = (fruit->position() + beakPoint) / 2 + Vec2(0, 0.7f * heightOf(target(index)));
    fruit->run(sequence(popUp(0.2f, bgScale),
                        spawn(bezierTo(0.5f, peak, peak, beakPoint), scaleTo(0.5f, 0.7f * bgScale)),
                        call([this] { payPick(beakPoint); }), fadeOut(0.2f), removeSelf()));

    showTukanEating(true);
    // Without this the sitting chain would go on unseen, and the next turn would start a second
    // one beside it.
    tukanSitting->stopAllActions();
    tukanEating->run(sequence(animate(createFrameAnimation("bgame4_tukan_eating_%d", 0, kEatingFrames, 1.5f, true)),
                              delay(0.5f), call([this] { qMarksFadeIn(); })));
}

void BonusGame4Scene::makeEndOff(int index) {
    const SpritePtr end = addFind("bgame4_endofchapter", index);
    end->run(sequence(popUp(0.2f, bgScale), cue(Sound::LuckyFailure), delay(0.5f), call([this] { gameDone(); })));
    // The centre goes from half a width inside the window's left edge to half a width outside, so
    // the bird is just out of sight.
    tukanSitting->run(moveBy(0.2f, {-widthOf(tukanSitting), 0}));
}
