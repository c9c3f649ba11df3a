#include "popups/ResultsShow.h"

#include <array>

#include "core/Audio.h"
#include "core/CoinRain.h"
#include "core/Effects.h"
#include "core/Globals.h"
#include "core/Numbers.h"
#include "popups/Pieces.h"
#include "reels/GameFieldView.h"
#include "slot/GameControllerView.h"

using namespace engine;
using namespace popup;

namespace {

constexpr int kCoinRainZ = 10000;

/// The amount stands on the velvet above the ribbon along the plaque's foot, in shares of the plaque's height.
constexpr float kRibbonTop = 0.35f;
/// A box on the velvet, centred on the plaque's middle, that the heading does not reach into: `reach` either way from
/// the middle, in shares of the plaque's width, and up to `ceiling`, in shares of its height.
struct Room {
    float reach;
    float ceiling;
};
/// The heading's letters stand high in the middle and its fronds hang lower towards the sides. The narrower a room,
/// the taller: a short amount stands tall between the letters, and a long one is wide enough only under the fronds.
constexpr std::array kRooms{
    Room{0.12f, 0.785f},  // between the feet of the heading's letters
    Room{0.195f, 0.71f},  // under the inner fronds
    Room{0.29f, 0.655f},  // under the lowest fronds, out to where the coin piles rise
};
/// The amount swells and shrinks between these shares of its resting size, each way in `kThrobSeconds`.
constexpr float kThrobLeast = 0.8f;
constexpr float kThrobMost = 1.1f;
constexpr float kThrobSeconds = 0.8f;

/// The shiver of the figures, who can hardly hold the button still. `figureWidth` sets how far they move.
Action wobble(float figureWidth) {
    const auto tilt = [](float steps, float seconds) { return rotateTo(seconds, steps * 0.15f); };
    const auto nudge = [figureWidth](Vec2 steps, float seconds) {
        return moveBy(seconds, steps * (0.0005f * figureWidth));
    };
    const Action settle = moveTo(0.06f, {});
    return repeatForever(sequence({
        spawn(tilt(5, 0.075f), nudge({4, 4}, 0.06f)),
        spawn(tilt(-4, 0.045f), nudge({-8, -6}, 0.075f)),
        spawn(tilt(3, 0.06f), nudge({7, 8}, 0.06f)),
        spawn(tilt(-5, 0.069f), settle),
        spawn(tilt(4, 0.045f), nudge({5, -4}, 0.06f)),
        spawn(tilt(-3, 0.06f), nudge({-6, 4}, 0.075f)),
        spawn(tilt(-5, 0.075f), nudge({6, -3}, 0.06f)),
        spawn(tilt(2, 0.06f), settle),
    }));
}

void handBackAfterFreeSpins(GameControllerView& scene) {
    scene.enableAllButtons();
    _cData->bonusGameSumm = 0;
    const double total = _cData->freeSpinsWin;
    scene.finalStage();

    // The final stage clears the total, but the double-up offer has yet to see it.
    _cData->freeSpinsWin = total;
    if (!scene.showDoubleBtnIfNeeded()) scene.hideDoubleBtn();
    _cData->freeSpinsWin = 0;
}

}  // namespace

std::shared_ptr<ResultsShow> ResultsShow::initWithFreeSpinsOrBonusGame(bool afterFreeSpins, double win,
                                                                       GameControllerView& scene) {
    auto results = scene.addChild(createNode<ResultsShow>(afterFreeSpins, win, scene), kOverlayZ);
    results->throwConfetti();
    return results;
}

bool ResultsShow::init(bool afterFreeSpins, double win, GameControllerView& scene) {
    slot = &scene;
    freeSpins = afterFreeSpins;
    setPosition(winSize.center());

    // No tap reaches the machine, even while the pop-up itself does not listen.
    addAt(*this, makeHotSpot("backdrop", winSize, {}), {}, 1, -1);
    tapAnywhere = addAt(*this, makeTapAnywhere([this] { touchAction(); }), {}, 1, -1);
    addAt(*this, createAutoRemoveParticle("Particles/StarBurst_Center.plist"), {}, fScaleN, 99);
    addPanel(win);
    if (!freeSpins) addCollectFeature();

    enableKeys(false);
    beginAnimations(win);
    return true;
}

void ResultsShow::addPanel(double win) {
    frameCache().addSheet("bfresults.plist");
    panel = addFrame(*this, "freespins_results_02", {}, fScaleN, 10);
    const Size size = panel->contentSize();
    if (!freeSpins) panel->setPositionY(0.1f * size.height);
    addFrame(*panel, freeSpins ? "freespins_results_01" : "bonusgame_results_01", size.at(0.5f, 1.265f), 1, 1);

    const LabelPtr amount = addLabel(*panel, "fonts/scoreBig1.fnt", formatMoney(win) + "$", {}, 1, 3);
    // It stands in the room where it can be tallest, at the size at which the height of its throb still fits.
    const Size natural = amount->contentSize();
    float resting = 0;
    for (const Room& room : kRooms) {
        const Size box{2 * room.reach * size.width, (room.ceiling - kRibbonTop) * size.height};
        const float fits = std::min(box.width / natural.width, box.height / natural.height) / kThrobMost;
        if (fits <= resting) continue;
        resting = fits;
        amount->setPosition(size.at(0.5f, (kRibbonTop + room.ceiling) / 2));
    }
    resting = std::min(1.f, resting);
    amount->setScale(resting);
    amount->run(throb(kThrobLeast * resting, kThrobMost * resting, kThrobSeconds));

    panel->setCascadeOpacity(true);
    panel->setOpacity(0);
}

void ResultsShow::addCollectFeature() {
    frameCache().addSheet("collectfeature.plist");
    const NodePtr feature = addChild(Node::create());
    figures = feature->addChild(Node::create(), 1);

    const auto addFigure = [this](const char* frame, float side) {
        SpritePtr figure = addFrame(*figures, frame, {}, fScaleN);
        figure->setPosition(figure->boundingBox().size.at(side * 0.92f, -0.89f));
        return figure;
    };
    leftFigure = addFigure("collectfeature_indianL", -1);
    rightFigure = addFigure("collectfeature_indianR", 1);

    for (SpritePtr* light : {&firstLight, &secondLight}) {
        *light = addFrame(*feature, "collectfeature_underbuttonlight", {}, 0.01f);
        (*light)->setPositionY(-0.83f * (*light)->contentSize().height * fScaleN);
        (*light)->setBlend(Blend::Additive);
    }
    secondLight->setRotation(180);

    collectButton = addAt(*figures, makeButton("collectfeature_button", [this] { touchAction(); }), {}, fScaleN);
    collectButton->setPositionY(firstLight->position().y - collectButton->boundingBox().size.height / 2);

    feature->setPositionY(-1.5f * firstLight->contentSize().height * fScaleN);
    feature->run(
        sequence(delay(1), moveTo(0.2f, {}), call([this] { spinLights(*firstLight, *secondLight, fScaleN); })));
}

void ResultsShow::throwConfetti() {
    playEffect(Sound::Confetti);
    addAt(*slot, createAutoRemoveParticle("Particles/KonfettiLeft.plist"), winSize.at(0.015f, 0.98f), fScaleN,
          kOverlayZ);
    addAt(*slot, createAutoRemoveParticle("Particles/KonfettiRight.plist"), winSize.at(0.985f, 0.98f), fScaleN,
          kOverlayZ);
}

void ResultsShow::beginAnimations(double win) {
    panel->run(sequence(delay(0.1f), fadeIn(0.5f)));

    after(0.5f, [this, win] {
        const auto light = [this](const char* file, float up, int z) {
            const Vec2 at = panel->contentSize().at(0.5f, up);
            panelParticles.push_back(addAt(*panel, createAutoRemoveParticle(file), at, 1, z));
        };
        light("Particles/BonusResults_LogoShine.plist", 1.235f, 2);
        light("Particles/BonusResults_YourWinUnder.plist", 1.05f, 0);
        light("Particles/BonusResults_SmokeUnder.plist", 0.05f, 2);
        slot->gameField->playAndShowTalkForBB(win, _cData->BetNow, true);
    });
    after(freeSpins ? 0.5f : 1.5f, [this] {
        enableKeys(true);
        if (figures) figures->run(wobble(leftFigure->contentSize().width));
    });
}

void ResultsShow::enableKeys(bool enabled) {
    tapAnywhere->setEnabled(enabled);
    if (collectButton) collectButton->setEnabled(enabled);
}

void ResultsShow::touchAction() {
    enableKeys(false);
    slot->removeChildByTag(GameControllerView::kBonusCoverTag);

    playEffect(freeSpins ? Sound::FreeSpinsAfter : Sound::Collect);
    panel->stopAllActions();
    panel->run(sequence(fadeOut(0.3f), removeSelf()));
    for (const ParticlesPtr& particles : panelParticles) particles->stopEmitting();
    if (!freeSpins) dismissCollectFeature();
    after(0.65f, [this] { exitDo(); });
}

void ResultsShow::dismissCollectFeature() {
    figures->stopAllActions();
    firstLight->run(fadeOut(0.4f));
    secondLight->run(fadeOut(0.4f));
    collectButton->run(spawn(fadeOut(0.4f), scaleBy(0.4f, 1.3f)));
    leftFigure->run(moveBy(0.4f, winSize.at(-0.75f, 0)));
    rightFigure->run(moveBy(0.4f, winSize.at(0.75f, 0)));

    // The rain outlives the pop-up, so it stops itself.
    const auto rain = slot->addChild(CoinRain::initWithRatio(100), kCoinRainZ);
    rain->setRunning(true);
    rain->after(1, [rain = rain.get()] { rain->setRunning(false); });
}

void ResultsShow::exitDo() {
    _cData->spinWin = 0;
    if (freeSpins) {
        handBackAfterFreeSpins(*slot);
    } else {
        slot->continueAfterBonusGame();
        needShowLuckDelta = true;
    }
    textureCache().removeUnused();
    removeFromParent();
}
