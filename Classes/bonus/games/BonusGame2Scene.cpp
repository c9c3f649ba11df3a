/*
 * Plays a picking game over twelve caskets in four rows of three. initBegin() builds them and
 * beginAnimations() shows them one by one before the targets are enabled. A tap runs from
 * boxAction() through turnInto() to makePaymentOrFrog(), which either pays and enables the targets
 * again or leads to animationEnd(), where the unpicked caskets turn into decoys and the game
 * closes. One index serves a casket, its target and its place in the rows.
 */
#include "bonus/games/BonusGame2Scene.h"

#include <fmt/format.h>

#include "bonus/Motions.h"
#include "core/Audio.h"
#include "core/Random.h"
#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

enum Z { kZBox = 1, kZPrize, kZFire, kZSmoke, kZMagic = 10 };

struct Row {
    /// From the window's centre to the right casket, in widths and heights of the win panel.
    Vec2 offset;
    float prizeScale;
};

constexpr int kRowLength = 3;
constexpr Row kRows[]{{{0.35, 0.365}, 0.64f}, {{0.4, -0.3}, 0.8f}, {{0.47, -1.08}, 0.88f}, {{0.55, -2.3}, 0.96f}};
// Winds through the rows, left to right and then right to left, so that each casket appears next
// to the one before.
constexpr int kAppearanceOrder[]{0, 1, 2, 5, 4, 3, 6, 7, 8, 11, 10, 9};
constexpr int kCasketWithShiftedLid = 7;
constexpr float kSweepSeconds = 3;

/// The richest coins come twice as often as the others.
int drawDecoy() {
    const int code = sideRandom() % (kTopPrizeCode + 1);
    return code == kEmptyCell ? kTopPrizeCode : code;
}

}  // namespace

BonusGame2Scene::BonusGame2Scene() : PickScene({.sheets = {"bgame2"}, .background = "bgame2_bg.jpg"}, kCasketPicks) {}

void BonusGame2Scene::initBegin() {
    // The panel comes first because getBox() measures the offsets by its size.
    addInterfacePanel(PanelStart::AboveWindow);
    addCTA("bgame2_cta");
    ctaSprite->setOpacity(0);
    for (int index = 0; index < kCasketCount; ++index) getBox(index);
}

// Casket 5, for example, is in row 5 / 3 = 1 with side 5 % 3 - 1 = 1, so it stands 0.4 panel
// widths right of the window's centre and 0.3 panel heights below it. Calls must come in rising
// order of index, since target(index) is expected to be the one just added.
void BonusGame2Scene::getBox(int index) {
    const Row& row = kRows[index / kRowLength];
    const auto side = static_cast<float>(index % kRowLength - 1);
    const Vec2 offset = interfacePanel->boundingBox().size.at(side * row.offset.x, row.offset.y);
    const std::string frame = fmt::format("bgame2_box{}", index + 1);

    const SpritePtr box = addFadedSprite(frame + "_1", winSize.center() + offset, kZBox);
    box->setScale(0.1f * bgScale);
    // The lid is a child of the box, so this makes it fade in and out together with the box.
    box->setCascadeOpacity(true);
    const Size size = box->contentSize();
    const Vec2 lidPlace = index == kCasketWithShiftedLid ? size.at(0.52f, 0.45f) : size.center();
    caskets[index] = {box, addAt(*box, Sprite::fromFrame(frame + "_2"), lidPlace), row.prizeScale * bgScale};

    addTarget(addAt(*box, MenuItem::area(size, [this, index] { boxAction(index); }), size.center()));
    target(index)->setName(frame + "_1");
}

void BonusGame2Scene::beginAnimations() {
    lightVases();
    const ParticlesPtr magic = sweepMagic(-0.5f);
    animateBoxAppear();
    after(kSweepSeconds, [this, magic] {
        magic->stopEmitting();
        slidePanelIn();
        pulseCTA();
    });
}

void BonusGame2Scene::lightVases() {
    for (const float across : {0.874f, 0.127f}) {
        const Vec2 mouth = winSize.at(across, 0.5f) + Vec2(0, 0.55f * heightOf(interfacePanel));
        vaseParticles.push_back(addParticles("bgame1_vasefire.plist", mouth, kZFire));
        vaseParticles.push_back(addParticles("bgame1_vasesmoke.plist", mouth, kZSmoke));
    }
}

ParticlesPtr BonusGame2Scene::sweepMagic(float from) {
    ParticlesPtr magic = addParticles("bgame1_verticalmagic.plist", winSize.at(0.5f, from), kZMagic);
    magic->run(moveTo(kSweepSeconds, winSize.at(0.5f, 1 - from)));
    return magic;
}

void BonusGame2Scene::animateBoxAppear() {
    constexpr float kStep = 0.25f;
    float wait = 0.01f;
    for (const int index : kAppearanceOrder) {
        const Action glow = call([this, index] {
            playEffect(Sound::CasketAppear);
            addParticlesOn(*caskets[index].box, "bgame1_boxglow.plist", 6);
        });
        caskets[index].box->run(sequence(delay(wait), glow, spawn(scaleTo(kStep, bgScale), fadeIn(0.3f))));
        wait += kStep;
    }
    // The twelfth casket starts at 0.01 + 11 * 0.25 = 2.76 s and needs 0.3 s; the targets are
    // enabled at 3.26 s, when it has come to rest.
    after(wait + kStep, [this] { enableTargets(); });
}

void BonusGame2Scene::boxAction(int index) {
    playEffect(Sound::LuckyChoose);
    pickTarget(index);
    fadeCTA();

    const _bg2Box& casket = caskets[index];
    for (const auto* plist : {"bgame1_boxstars.plist", "bgame1_boxglow.plist"}) addParticlesOn(*casket.box, plist, 3);
    const Action animatePrizeFor = call([this, index] {
        const SpritePtr prize = turnInto(currentCell(), index, 0.3f);
        // A little longer than the cross-fade, so the picture is fully shown before it is paid or
        // gives way to the frog.
        after(0.31f, [this, index, prize] { makePaymentOrFrog(index, prize); });
    });
    casket.lid->run(
        sequence(easeSineOut(moveBy(0.2f, casket.box->contentSize().at(0, 0.2f))), fadeOut(0.2f), animatePrizeFor));
}

// The picture is a node of its own, not a child of the box, whose fading would take it along.
SpritePtr BonusGame2Scene::turnInto(int code, int index, float seconds) {
    const _bg2Box& casket = caskets[index];
    SpritePtr prize = addFadedSprite(getPrizeFrameName(code), casket.box->position(), kZPrize);
    prize->setScale(casket.prizeScale);
    prize->run(fadeIn(seconds));
    casket.box->run(fadeOut(seconds));
    return prize;
}

void BonusGame2Scene::makePaymentOrFrog(int index, const SpritePtr& prize) {
    const float scale = caskets[index].prizeScale;
    const Vec2 place = prize->position();
    if (isFrogNext()) {
        addAndBeginFrogAnimationAt(prize, place, kZPrize + index)->setScale(scale);
        for (const ParticlesPtr& particles : vaseParticles) particles->stopEmitting();
        after(0.8f, [this] { animationEnd(); });
        return;
    }
    const Action continueAfterPayment = call([this] {
        enableTargets();
        pulseCTA();
    });
    prize->run(sequence(throb(scale, call([this, place] { payPick(place); })), delay(0.6f), continueAfterPayment));
}

void BonusGame2Scene::animationEnd() {
    for (int index = 0; index < kCasketCount; ++index) {
        if (isPicked(index)) continue;
        const int row = index / kRowLength;
        // The rows turn from the top at 0.01, 0.76, 1.51 and 2.26 s, following the sparks down;
        // the last is done at 2.61 s, before the game closes at 3.3 s.
        after(0.01f + 0.75f * static_cast<float>(row), [this, index] { turnInto(drawDecoy(), index, 0.35f); });
    }
    // The sweep starts here, while the lambda is being made, not when the timer runs out.
    after(kSweepSeconds + 0.3f, [this, magic = sweepMagic(1.5f)] {
        magic->stopEmitting();
        gameDone();
    });
}
