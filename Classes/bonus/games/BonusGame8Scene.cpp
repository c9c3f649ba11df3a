/*
 * Runs three rows of question marks and then a choice of two discs, all against one plan.
 * touchQmark drives the rows: it pays the tapped mark through touchQmarkAction, flashes random
 * pictures at the others, and its timer either lays out the next row or calls moveStatueToEnd. The
 * statue then grows into view and its discs are enabled, and diskAction multiplies the sum and
 * shows the result. turnIndex selects the row. The order in initBegin matters, because later steps
 * measure the statue and its discs.
 */
#include "bonus/games/BonusGame8Scene.h"

#include <fmt/format.h>

#include <utility>

#include "bonus/Motions.h"
#include "bonus/plans/Prizes.h"
#include "core/Audio.h"
#include "core/Effects.h"
#include "core/GameData.h"
#include "core/Random.h"
#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

enum Z { kZMark = 1, kZStatue, kZTrail = 4, kZMultiplier, kZDirt, kZPanel, kZSparks = 50, kZAsh = 200 };

/// The row of marks of one turn. Lengths are in sizes of a disc, stretched as the background is.
struct Turn {
    int marks;
    Vec2 first;  ///< From the window's centre.
    float step;
    float scale;
};

// In the first row the marks stand at -1.35, -0.42, 0.51 and 1.44 disc widths from the centre,
// 0.93 apart.
constexpr Turn kTurns[kStatueTurns]{
    {4, {-1.35, -1.25}, 0.93f, 1}, {3, {-0.88, -0.45}, 0.97f, 0.9f}, {2, {-0.53, 0.175}, 1.13f, 0.83f}};
constexpr float kFarStatueScale = 0.29f;
constexpr float kStatueMoveSeconds = 0.7f;
constexpr float kMarkFadeSeconds = 0.4f;

/// One full turn of a disc about its upright axis. `edgeOn` runs as its face is about to come round again.
Action flip(Action edgeOn = {}) {
    // A negative width shows the picture mirrored, as if from behind. Four steps of 0.15 s make a
    // flip of 0.6 s, and edgeOn runs at 0.45 s, when the disc is 0.05 wide and a change is hard to
    // see.
    const auto turnTo = [](float width) { return scaleTo(0.15f, width, 1); };
    return sequence(turnTo(0.05f), turnTo(-1), turnTo(-0.05f), std::move(edgeOn), turnTo(1), cue(Sound::DiscFlip));
}

}  // namespace

BonusGame8Scene::BonusGame8Scene() : BonusScene({.sheets = {"bgame8"}, .background = "bgame8_back.jpg"}) {}

double BonusGame8Scene::makePlan(double prize) {
    plan = planStatue(prize, _cData->BetNow);
    return plan.plannedTotal;
}

void BonusGame8Scene::initBegin() {
    addInterfacePanel(PanelStart::InPlace, kZPanel);
    addStatue();
    ctaSprite = addFadedSprite("bgame8_cta", winSize.center(), kZStatue);
    // Just below the lower edge of the statue as it will stand at full size, not at its present
    // far scale. With a window 640 high, a statue of 500, this sprite 60 and bgScale 1, the edge
    // is at 70 and the sprite at 70 - 30.6 = 39.4.
    ctaSprite->setPositionY((winSize.height - statue->contentSize().height * bgScale) / 2 -
                            0.51f * heightOf(ctaSprite));
    hint = addSprite("bgame8_hint", winSize.at(0.5f, 0.055f));
    addQmarks();

    const Size panel = interfacePanel->boundingBox().size;
    addParticles("bgame8_bottom_fire.plist", winSize.at(0.5f, 0), kZAsh);
    addParticles("bgame8_pepel_L.plist", winSize.center() + panel.at(-1, 1.6f), kZAsh);
    addParticles("bgame8_pepel_R.plist", winSize.center() + panel.at(1, 1.6f), kZAsh);
}

void BonusGame8Scene::addStatue() {
    statue = addAt(*this, Sprite::fromFrame("bgame8_statue"), {}, kFarStatueScale * bgScale, kZStatue);
    statueStart = winSize.at(0.52f, 0.5f) + Vec2(0, 1.375f * heightOf(statue));
    statueEnd = winSize.center() + Vec2(0, 0.04f * heightOf(statue));
    statue->setPosition(statueStart);
    addDisc(leftDisc, "bgame8_discL", 0.06f);
    addDisc(rightDisc, "bgame8_discR", 0.94f);
}

void BonusGame8Scene::addDisc(Disc& disc, const std::string& frame, float across) {
    // In the statue's own unscaled space, so the disc moves and grows with its parent.
    disc.rest = statue->contentSize().at(across, 0.27f);
    disc.sprite = addAt(*statue, Sprite::fromFrame(frame), disc.rest);
    const Size size = disc.sprite->contentSize();
    // disc is captured by reference, so it has to be a member of the scene and not a temporary.
    disc.item = addAt(*disc.sprite, MenuItem::area(size, [this, &disc] { diskAction(disc); }), size.center());
    disc.item->setName(frame);
    disc.item->setEnabled(false);
}

void BonusGame8Scene::addQmarks() {
    playEffect(Sound::StonesNewRound);
    const Turn& turn = kTurns[turnIndex];
    const Size disc = rightDisc.sprite->contentSize();
    const Size unit(disc.width * bgScaleX, disc.height * bgScaleY);
    marks.clear();
    for (int i = 0; i < turn.marks; ++i) {
        const auto along = static_cast<float>(i);
        const Vec2 place = winSize.center() + unit.at(turn.first.x + along * turn.step, turn.first.y);
        const MenuItemPtr mark =
            marks.emplace_back(addButton("bgame8_question", place, kZMark, [this, i] { touchQmark(i); }));
        mark->setScale(turn.scale * bgScale);
        mark->run(sequence(delay(0.1f + 0.5f * along), bob(-0.24f * heightOf(mark), 1.65f, 0.75f)));
    }
}

void BonusGame8Scene::touchQmark(int tapped) {
    playEffect(Sound::TakeStone);
    // Kept for the delayed reveal, as turnIndex moves on at once: the third tap gives turn 2 and
    // turnIndex 3, which sends the timer below to moveStatueToEnd.
    const int turn = turnIndex++;
    // Four marks give 1.05 s, three 0.7 s and two 0.35 s; with the 0.4 s fade added, the decoys
    // come after the picked prize has begun to show.
    const float decoyDelay = 0.35f * static_cast<float>(marks.size() - 1);
    for (const MenuItemPtr& mark : marks) {
        const Vec2 place = mark->position();
        mark->setEnabled(false);
        // Ends the bobbing before the fade starts; in the other order it would cancel the fade
        // too.
        mark->stopAllActions();
        mark->run(sequence(fadeOut(kMarkFadeSeconds), removeSelf()));
        if (mark == marks[tapped]) {
            addParticles("bgame8_take_item.plist", place, kZSparks);
            mark->run(scaleBy(kMarkFadeSeconds, 2.5f));
            after(kMarkFadeSeconds, [this, turn, place] { touchQmarkAction(turn, place); });
        } else {
            touchQmarkAction2(place, kMarkFadeSeconds + decoyDelay);
        }
    }
    after(1.3f, [this] { turnIndex < kStatueTurns ? addQmarks() : moveStatueToEnd(); });
}

void BonusGame8Scene::touchQmarkAction(int turn, Vec2 place) {
    const SpritePtr picture = addFadedSprite(getPrizeFrameName(plan.turnPrizeTypes[turn]), place, kZMark);
    picture->run(sequence(fadeIn(0.1f), call([this, turn, place] { payPrize(plan.turnPrizes[turn], place, 0.4f); })));
}

void BonusGame8Scene::touchQmarkAction2(Vec2 place, float wait) {
    // The draw is from 1 to kTopPrizeCode and independent of the plan, so a decoy may match the
    // prize just won.
    const SpritePtr decoy = addFadedSprite(getPrizeFrameName(randomRounded(kTopPrizeCode - 1) + 1), place, kZMark);
    decoy->run(sequence(delay(wait), fadeIn(0.1f), delay(0.1f), fadeOut(0.6f), removeSelf()));
}

void BonusGame8Scene::moveStatue(Vec2 place, float scale) {
    statue->run(spawn(moveTo(kStatueMoveSeconds, place), scaleTo(kStatueMoveSeconds, scale * bgScale)));
    rumbleSound = loopEffect(Sound::Shake);
    // The capture creates the dirt at once; dirt and rumble stop after 1 s, 0.3 s after the statue
    // has arrived.
    after(1, [this, dirt = addCommonParticles("Particles/ShakeDirt.plist", winSize.at(0.5f, 1), kZDirt)] {
        dirt->stopEmitting();
        stopRumble();
    });
}

void BonusGame8Scene::stopRumble() {
    // The handle is cleared as it is read, so the timer in moveStatue and onExit can both call
    // this without stopping the same handle twice.
    stopEffect(std::exchange(rumbleSound, 0));
}

void BonusGame8Scene::moveStatueToEnd() {
    moveStatue(statueEnd, 1);
    hint->run(fadeOut(0.3f));
    ctaSprite->run(sequence(delay(0.5f), fadeIn(0.3f)));
    after(kStatueMoveSeconds, [this] { moveStatueToEndAction(); });
}

void BonusGame8Scene::moveStatueToEndAction() {
    for (const Disc* disc : {&leftDisc, &rightDisc}) disc->item->setEnabled(true);
    statue->run(bob(-0.03f * heightOf(statue), 1.85f, 0.95f));
    leftDisc.sprite->run(bob(0.05f * leftDisc.sprite->contentSize().height, 1.95f, 1.05f));
    rightDisc.sprite->run(bob(-0.05f * rightDisc.sprite->contentSize().height, 1.05f, 1.95f));
    ctaSprite->run(ctaPulse());
}

void BonusGame8Scene::diskAction(const Disc& tapped) {
    statue->stopAllActions();
    for (const Disc* disc : {&leftDisc, &rightDisc}) {
        disc->item->setEnabled(false);
        disc->sprite->stopAllActions();
        // Stopping the bob leaves a disc wherever it was, so it is brought back to its rest.
        disc->sprite->run(moveTo(0.1f, disc->rest));
    }
    fadeCTA();

    // The multiplier comes from the plan, so the choice of disc decides only where it is shown.
    const int multiplier = plan.multiplier;
    // Multiplied before settlePrize and before the 1.8 s of flips, so the sum is final while the
    // animation still runs: 50 with a multiplier of 4 becomes 200 at once.
    _cData->bonusGameSumm *= multiplier;
    settlePrize();

    Sprite& disc = *tapped.sprite;
    const SpritePtr picture = Sprite::fromFrame(fmt::format("bgame8_x{}", multiplier));
    const Action showMultiplier = call([&disc, picture] { addAt(disc, picture, disc.contentSize().center()); });
    playEffect(Sound::DiscFlip);
    disc.run(sequence(flip(), flip(), flip(showMultiplier), call([this, picture] { animateCoinWith(picture); })));
    addParticles("bgame8_take_disc.plist", disc.convertToWorld(disc.contentSize().center()), kZSparks);
}

void BonusGame8Scene::animateCoinWith(const SpritePtr& picture) {
    playEffect(Sound::RevealPrize);
    playEffect(Sound::LuckyChoose);
    after(0.3f, [this] { countWinFrom(0, _cData->bonusGameSumm, 0.9f); });

    const Vec2 middle = picture->contentSize().center();
    // Read while the picture is still a child of the disc; once the scene is its parent, the
    // conversion would give another point.
    const Vec2 start = picture->convertToWorld(middle);
    addAt(*this, picture, start, bgScale, kZMultiplier);
    for (const auto* plist : {"Particles/lucky_win_center1.plist", "Particles/lucky_win_center2.plist"}) {
        addAt(*picture, createAutoRemoveParticle(plist), middle);
    }

    const Vec2 risen = start + Vec2(0, 30);
    // A function and not a stored action, since the trail and the picture each run their own
    // instance.
    const auto flyToPanel = [this, risen] {
        return sequence(spawn(windingFlight(1, risen, interfacePanel->position()), scaleTo(1, -0.01f, 0.01f)),
                        removeSelf());
    };
    const Action launch = call([this, risen, flyToPanel] {
        playEffect(Sound::LuckySuccess);
        addCommonParticles("Particles/lucky_win_raketa_za_monetoy.plist", risen, kZTrail)->run(flyToPanel());
    });
    const Action moveStatueToStart = call([this] {
        moveStatue(statueStart, kFarStatueScale);
        after(kStatueMoveSeconds, [this] { gameDone(); });
    });
    picture->run(sequence(moveTo(0.5f, risen), launch, flyToPanel(), moveStatueToStart));
}
