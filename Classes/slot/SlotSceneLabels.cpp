// Keeping the display's figures and glows up to date, and the orbs that fly to the level gauge.

#include <algorithm>
#include <cmath>

#include "core/Audio.h"
#include "core/Effects.h"
#include "core/GameData.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "core/Screen.h"
#include "core/Tables.h"
#include "engine/Engine.h"
#include "slot/GameControllerView.h"
#include "slot/hud/CountUp.h"
#include "slot/hud/FreeSpinInterface.h"
#include "slot/hud/Layout.h"
#include "slot/hud/LevelGauge.h"

using namespace engine;

namespace {

constexpr float kShortCountSeconds = 0.35f;
constexpr float kLevelFillSeconds = 0.3f;

ParticlesPtr addGlow(Node& button, std::string_view file) {
    auto glow = button.addChild(createAutoRemoveParticle(file));
    glow->setMotion(ParticleSystem::Motion::Grouped);
    glow->setPosition(button.contentSize().center());
    return glow;
}

// Empties the handle at once while the particles already out die down. A new glow can thus start
// before the old one has faded, and an empty handle is ignored.
void letFade(ParticlesPtr& glow) {
    if (glow) std::exchange(glow, nullptr)->stopEmitting();
}

/// An orb's way: an even arc when start and end are level, otherwise a curve that chance bends sideways.
Action orbCurve(Vec2 from, Vec2 to) {
    float seconds = from.distanceTo(to) / (800 * fScaleN);
    // Orbs fly at 800 scaled units a second, and short flights take twice as long so that they can
    // be seen. At a scale of 1, 600 units take 0.75 seconds, and so do 300.
    if (seconds < 0.5f) seconds *= 2;

    const Vec2 span{std::abs(to.x - from.x), std::abs(to.y - from.y)};
    const bool isLevel = span.y < 20;
    // A level flight gets its middle raised by a third of its length. Over 300 units that is 100,
    // which puts both control points 50 above the straight way.
    const Vec2 middle = (from + to) / 2 + Vec2(0, isLevel ? span.x / 3 : 0);
    Vec2 first = (from + middle) / 2;
    Vec2 second = (middle + to) / 2;
    if (!isLevel) {
        // Bends the curve mainly across its longer direction. A span of 400 by 100 gives a reach
        // of 60 by 125, so the first control point moves up to 30 sideways and up to 125 upwards.
        const Vec2 weight = span.x > span.y ? Vec2(0.3, 2.5) : Vec2(2.5, 0.3);
        const Vec2 reach{span.x / 2 * weight.x, span.y / 2 * weight.y};
        first += Vec2{reach.x * (0.5 - randomUnit()), reach.y * randomUnit()};
        second += Vec2{reach.x * (0.5 - randomUnit()), reach.y * (0.5 - randomUnit())};
    }
    return bezierTo(seconds, first, second, to);
}

}  // namespace

void GameControllerView::countTotalLabelAdd(double amount, float seconds) {
    countTotalLabelTo(countUp->shown() + amount, seconds);
}

void GameControllerView::countTotalLabelTo(double value, float seconds) {
    countUp->countWinTotalTo(value, seconds);
}

double GameControllerView::shownTotal() const {
    return countUp->shown();
}

void GameControllerView::addTotalWithAnimations(double amount) {
    countTotalLabelAdd(amount, kShortCountSeconds);
}

void GameControllerView::setTotalLabelTo(double value, bool now) {
    if (now) {
        countUp->jumpTo(value);
    } else {
        countUp->countWinTotalTo(value, kShortCountSeconds);
    }
}

// During free spins the counter stands for what the series has won, otherwise for the balance. It
// has to be called when the mode changes, or the counter would go on from the other figure.
void GameControllerView::updateTotalNow() {
    countUp->jumpTo(_cData->freeSpinMode ? _cData->freeSpinsWin : _cData->z_value);
}

// Sends the counter's figure to the label now in use. In free spin mode before the free spin
// controls exist, it is shown nowhere.
void GameControllerView::setWinLabelByCurrrentValue(double shownTotal) {
    if (!_cData->freeSpinMode) {
        creditsLabel->setText(formatMoney(shownTotal));
    } else if (freeInterfaceLayer) {
        // The wins as they come, but never more than the series will pay for what it has won so far.
        freeInterfaceLayer->showTotalWin(std::min(shownTotal, freeSpinsPay(_cData->freeSpinsWin)));
    }
}

void GameControllerView::updateBetLabel(double bet) {
    // Exact comparison works here because a capped bet is copied unchanged from this same table.
    maxBetCap->setVisible(bet == levelMaxBets[_cData->stageCount]);
    betLabel->setText(formatMoney(bet));
}

void GameControllerView::updateLevelLabel() {
    levelGauge->showLevel();
    // At index 0 the bet is the level's minimum and not the table's entry, so it has to be set
    // again when the level changes.
    if (_cData->currentBetIndex == 0) {
        _cData->BetSet = levelMinBets[_cData->stageCount];
        updateBetLabel(_cData->BetSet);
    }
}

// Fills both gauges when free spins are on, so that the main one is already right when its
// controls return.
void GameControllerView::gameProgressCountsUp() {
    const auto percent = static_cast<float>(getLevelProgress() * 100);
    levelGauge->setMainProgressBar(percent, kLevelFillSeconds);
    if (freeInterfaceLayer) freeInterfaceLayer->levelGauge().setMainProgressBar(percent, kLevelFillSeconds);
}

void GameControllerView::showLevelCompleted() {
    levelGauge->setMainProgressBar(100, kLevelFillSeconds);
}

void GameControllerView::startWaitingAnimation() {
    stopWaitingAnimation();
    waitingParticles = addGlow(*spinButton, "Particles/StartWaiting.plist");
}

void GameControllerView::stopWaitingAnimation() {
    letFade(waitingParticles);
}

void GameControllerView::startSpinOfFaithAnimation() {
    // A glow already held is kept, so that its handle is not lost. Otherwise the bet must reach
    // the set share of the balance: if that share were 0.5, a balance of 1000 would need a bet of
    // 500.
    if (spinOfFaithParticles || _cData->BetSet < kSpinOfFaithShare * _cData->z_value) return;
    spinOfFaithParticles = addGlow(*spinButton, "Particles/SpinOfFaithBlue.plist");
}

void GameControllerView::stopSpinOfFaithAnimation() {
    letFade(spinOfFaithParticles);
}

void GameControllerView::orbFlightFromFieldPos(Vec2 from, int count, float scale) {
    // The orbs leave one after another: three of them start after 0, 0.1 and 0.2 seconds. A count
    // of 0 sends none.
    for (int i = 0; i < count; ++i) flightFromFieldOrbFrom(from, 0.1f * static_cast<float>(i), scale);
}

void GameControllerView::flightFromFieldOrbFrom(Vec2 from, float wait, float scale) {
    // The gauge is chosen at launch and fixes where this orb flies.
    LevelGauge& gauge = freeInterfaceLayer ? freeInterfaceLayer->levelGauge() : *levelGauge;
    gauge.flareOrb();

    auto orb = addChild(Sprite::fromFrame("orb_effect_1.png"), hud::kZOverlay);
    orb->setScale(fScaleN * LevelGauge::kOrbScale * scale);
    orb->setPosition(from);
    orb->setVisible(false);
    auto trail = orb->addChild(ParticleSystem::create("Orb_behind1.plist"), -1);
    trail->setPosition(orb->contentSize().center());

    // The amount is fixed at launch and captured, so a bet changed during the flight still takes
    // off exactly what was added. Until it lands the experience counts in `orbXPInFlight`, then it
    // moves to `XP`. Three orbs at a bet of 100 bring 300 in all.
    const double experience = _cData->BetNow;
    _cData->orbXPInFlight += experience;
    const auto land = [this, trail, experience] {
        trail->stopEmitting();
        playEffect(Sound::OrbBubble);
        _cData->orbXPInFlight -= experience;
        addSaturated(_cData->XP, experience);
        gameProgressCountsUp();
    };
    // The spent orb stays until its trail has died down.
    orb->run(sequence(delay(wait), show(), orbCurve(from, gauge.orbPosition()), call(land), fadeOut(0.2f), delay(0.5f),
                      removeSelf()));
}
