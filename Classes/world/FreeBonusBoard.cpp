/*
 * Polls the free bonus clock on each update and shows the result as text and as a shaking, smoking
 * board. A tap that collects the bonus pauses this polling through `labelHoldFrames`, stops the
 * shake and starts a timed sequence of lights, sounds and a burst. `home` is the resting point
 * that the shake, the effects and the payment callback share. `bonusSmoke` doubles as the flag for
 * the shake, which lets `update` ask for either state again and again.
 */
#include "world/FreeBonusBoard.h"

#include <utility>

#include "core/Audio.h"
#include "core/CommonUtiles.h"
#include "core/Effects.h"
#include "core/Screen.h"
#include "core/Tables.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "engine/store/Store.h"
#include "world/MapRules.h"

using namespace engine;

namespace {

constexpr const char* kFirstBonusKey = "firstBonus";
constexpr float kShakeSeconds = 0.8f;
// Counted in calls of `update`, so it amounts to two seconds at one call per tick.
constexpr int kHoldFrames = 2 * kTicksPerSecond;

// Sinks by 0.4 of the node's height in half a second and returns twice as fast. The two moves
// cancel out, so the repetition does not drift.
void runBobAction(Node& node) {
    const Vec2 rise = node.contentSize().at(0, 0.4f);
    node.run(repeatForever(sequence(easeSineInOut(moveBy(0.5f, -rise)), easeSineInOut(moveBy(0.25f, rise)))));
}

}  // namespace

bool FreeBonusBoard::init(float scale, std::function<void(Vec2)> onPaid) {
    paid = std::move(onPaid);
    bonusButton = makeButton("bonus_board.png", "bonus_board.png", [this] { getBonus(); });
    // Lets the countdown label fade together with the board in `explode`.
    bonusButton->setCascadeOpacity(true);
    const Size size = bonusButton->contentSize();
    // Puts the lower edge of the scaled board at y 0: a height of 200 at scale 0.5 gives a centre
    // at y 50.
    home = {winSize.width / 2, size.height * scale / 2};
    addAt(*this, bonusButton, home, scale);
    bonusTimeLabel = addAt(*bonusButton, Label::bitmap("fonts/GreenGradient.fnt", ""), size.at(0.5f, 0.3f));
    scheduleUpdate();
    return true;
}

void FreeBonusBoard::onEnter() {
    FreeBonus::startClock();
    // Cleared before the update, which would otherwise only count down and leave the old text
    // standing.
    labelHoldFrames = 0;
    update(0);
    // The member test prevents a second hint when the layer is entered again with the first still
    // up.
    if (FreeBonus::isReady() && !firstBonusHint && !store().getBool(kFirstBonusKey)) showFirstBonusHint();
}

void FreeBonusBoard::update(float) {
    if (labelHoldFrames > 0) {
        --labelHoldFrames;
        return;
    }
    bonusTimeLabel->setText(FreeBonus::timeText());
    FreeBonus::isReady() ? addSmokeAndShakeFreeBonus() : stopBonusShakeAnimation();
}

void FreeBonusBoard::showFirstBonusHint() {
    firstBonusHint = Sprite::fromFile("firstbonus_get.png");
    const Size size = firstBonusHint->contentSize();
    // `2 * home.y` is the board's top edge. With that at 100 and a scaled hint height of 100, the
    // centre lies at 180, leaving a gap of 30 for the arrow.
    addAt(*this, firstBonusHint, {home.x, 2 * home.y + 0.8f * size.height * fScaleN}, fScaleN, 20);
    addAt(*firstBonusHint, Sprite::fromFile("firstbonus_taphere.png"), size.at(0.5f, 0.7f))
        ->run(repeatForever(sequence(scaleTo(0.8f, 1.1f), scaleTo(0.8f, 1))));

    const SpritePtr arrow = Sprite::fromFile("firstbonus_arrow.png");
    arrow->setFlippedY(true);
    runBobAction(*addAt(*firstBonusHint, arrow, {size.width / 2, -0.1f * arrow->contentSize().height}));
}

void FreeBonusBoard::addSmokeAndShakeFreeBonus() {
    if (bonusSmoke) return;
    // The smoke inherits the button's scale; dividing by it keeps the smoke at 1.5 on a board of
    // any size.
    bonusSmoke = addAt(*bonusButton, createParticleAt("Particles/GreenBonusSmoke.plist"),
                       bonusButton->contentSize().center(), 1.5f / bonusButton->scaleX(), 1);
    bonusSmoke->setRemovesWhenDone(true);

    const float seconds = kShakeSeconds / _megaShakeData.size();
    std::vector<Action> stages;
    for (const auto& [offset, rotation] : _megaShakeData) {
        // Each stage aims at `home` plus an offset, not at a step from the last place, so the
        // shake cannot wander off.
        stages.push_back(spawn(rotateTo(seconds, rotation), moveTo(seconds, home + Vec2(offset.x, offset.y))));
    }
    bonusButton->run(repeatForever(sequence(std::move(stages))));
}

void FreeBonusBoard::stopBonusShakeAnimation() {
    // `update` calls this on each frame without a ready bonus. Without the early return it would
    // keep cutting off the fade started by `explode`.
    if (!bonusSmoke) return;
    std::exchange(bonusSmoke, nullptr)->stopEmitting();
    bonusButton->stopAllActions();
    // The shake may be interrupted at any stage, so position and rotation are both brought back.
    bonusButton->run(spawn(moveTo(0.1f, home), rotateTo(0.1f, 0)));
}

void FreeBonusBoard::getBonus() {
    // Set before the bonus is checked, so even a tap that comes too early keeps the hint from
    // being shown in future.
    store().setBool(kFirstBonusKey, true);
    if (!FreeBonus::collect()) return;
    playEffect(Sound::ButtonTap);
    if (firstBonusHint) std::exchange(firstBonusHint, nullptr)->removeFromParent();
    CommonUtiles::sendNotification();
    labelHoldFrames = kHoldFrames;
    // Called here because `update` does not reach it while the label is held.
    stopBonusShakeAnimation();
    addLights();
    frameCache().addSheet("free_bonus_explosion.plist");
    const auto cheer = [] {
        playEffect(Sound::FreeBonusTake);
        playEffect(Sound::Bonus);
    };
    run(sequence(delay(0.11f), call(cheer), delay(1.6f), call([this] { explode(); })));
    // Runs at once, not after the burst: `run` only starts the sequence, whose explosion comes
    // 1.71 seconds later.
    paid(home);
}

void FreeBonusBoard::addLights() {
    frameCache().addSheet("collectfeature.plist");
    for (const float turn : {360.f, -360.f}) {
        const SpritePtr light = addAt(*this, Sprite::fromFrame("collectfeature_underbuttonlight"), home, 0, -1);
        light->setBlend(Blend::Additive);
        light->setRotation(turn > 0 ? 0 : 180);
        light->run(repeatForever(rotateBy(3.8f, turn)));
        // Lasts 1.9 seconds. The light swells between 1.6 and 1.75 seconds, around the burst at
        // 1.71. The removal is needed because the rotation has no end of its own.
        light->run(sequence(scaleTo(0.7f, 1), delay(0.9f), scaleTo(0.15f, 1.2f), scaleTo(0.15f, 0), removeSelf()));
    }
}

void FreeBonusBoard::explode() {
    addAt(*this, Sprite::fromFrame("free_bonus_explosion_1"), home, 1, 1)
        ->run(sequence(animate(createFrameAnimation("free_bonus_explosion_%d", 0, 16, 0.6f)), removeSelf()));
    addAt(*this, createAutoRemoveParticle("Particles/StarBurst_Center.plist"), home, 1, 1);
    // The board is invisible from about 1.91 to 2.21 seconds after the tap, and the two-second
    // label hold runs out within that time, so the text changes unseen.
    bonusButton->run(sequence(fadeOut(0.2f), delay(0.3f), fadeIn(0.2f)));
}
