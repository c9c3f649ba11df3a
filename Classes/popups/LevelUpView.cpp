/*
 * Runs the level-up pop-up from its entrance to one of two exits. The entrance slides in the title
 * and figures for a second, and only then are the amounts, the collect button and the share switch
 * added to the window. If the level opens a location, the lock drains before any way out is
 * enabled. Both exits go through payAndFadeOut, which pays before the fade; collecting then hands
 * control back to the slot scene, while the location's button changes locationIndex and leaves the
 * scene.
 */
#include "popups/LevelUpView.h"

#include "core/AdsManager.h"
#include "core/Audio.h"
#include "core/CoinRain.h"
#include "core/Effects.h"
#include "core/FacebookInterface.h"
#include "core/Globals.h"
#include "core/LocationAssets.h"
#include "core/MixPanel.h"
#include "core/Numbers.h"
#include "core/SavedState.h"
#include "core/Tables.h"
#include "popups/LevelReward.h"
#include "popups/Pieces.h"
#include "reels/GameFieldView.h"
#include "slot/GameControllerView.h"
#include "slot/SceneAssets.h"

using namespace engine;
using namespace popup;

namespace {

constexpr float kOpeningSeconds = 1;
// Either exit lasts 1.6 seconds from the press: collecting waits 1 and then 0.6, the location's
// button waits 1.6 in one go. A fade longer than that would be cut off.
constexpr float kClosingSeconds = 1.5f;
// A full lock, at 100 percent, drains in 100 / 60, or about 1.67 seconds.
constexpr float kLockPercentPerSecond = 60;

// The scenery, its veil and the coins stay beneath the figures, which are added without a depth of
// their own, and the window lies over the figures.
enum Depth : int { kCoverZ = -11, kVeilZ = -10, kWeatherZ = -1, kWindowZ = 1 };

void fadeInFromNothing(Node& node) {
    node.setOpacity(0);
    node.run(fadeIn(kOpeningSeconds));
}

}  // namespace

std::shared_ptr<LevelUpView> LevelUpView::initWithParameters(GameControllerView& scene) {
    return scene.addChild(createNode<LevelUpView>(scene), kOverlayZ);
}

bool LevelUpView::init(GameControllerView& scene) {
    slot = &scene;
    addBackground();
    addTitleAndWindow();
    slideInFigure(locationIndex, false);
    if (const std::optional<int> next = nextLockedLocation()) addNextLocation(*next);
    // Until this runs, collectButton, shareButton and shareTick are null, and the location's
    // button is disabled, so the entrance cannot be interrupted by a press.
    after(kOpeningSeconds, [this] { continueLoadAndAnimate(); });
    return true;
}

void LevelUpView::addBackground() {
    const SpritePtr scenery = stretchedOverWindow(LocationLoadSprite(locationAssetPath(kNormalBackground)));
    fadeInFromNothing(*addChild(scenery, kCoverZ));
    fadeInFromNothing(*addChild(makeWaitingBackdrop(), kVeilZ));

    backgroundParticles = addAt(*this, createAutoRemoveParticle("Particles/newlup_Background.plist"),
                                winSize.at(0.5f, 0.9f), static_cast<float>(realN), kWeatherZ);
    addChild(CoinRain::initWithRatio(100), kWeatherZ)->setRunning(true);
}

void LevelUpView::addTitleAndWindow() {
    const LabelPtr title = addLabel(*this, "fonts/PinkGold.fnt", fmt::format("LEVEL  {}", playerLevel()), {}, fScaleN);
    // The title starts its own full height above the top edge, so that it is out of sight before
    // it moves down.
    title->setPosition(winSize.at(0.5f, 1) + Vec2(0, title->boundingBox().size.height));
    title->run(moveTo(kOpeningSeconds, winSize.at(0.5f, 0.91f)));

    const Vec2 centre = winSize.at(0.5f, 0.4375f);
    const SpritePtr glow = addFrame(*this, "LevelUp_glow_01.png", centre, 0.5f * fScaleN);
    glow->setOpacity(0);
    glow->run(breathe(kOpaque, 1, 100, 1));
    window = addFrame(*this, "LevelUp_window_01.png", centre, 0.5f * fScaleN, kWindowZ);
    fadeInFromNothing(*window);
}

SpritePtr LevelUpView::slideInFigure(int location, bool fromTheRight) {
    // Locations count from zero and the pictures from one, so location 0 uses
    // character_01_unlock.png.
    SpritePtr figure =
        addFrame(*this, fmt::format("character_{:02}_unlock.png", location + 1), {}, static_cast<float>(realN));
    const Size size = figure->boundingBox().size;
    const float y = 0.45f * size.height;
    figure->setPosition(fromTheRight ? winSize.width + size.width : -size.width, y);
    // Half the figure's width is the least inset that keeps it whole on the screen. In a window
    // 1000 wide, a figure of 200 stops at 145 from its edge, but one of 400 stops at 200.
    const float inset = std::max(0.145f * winSize.width, size.width / 2);
    figure->run(moveTo(kOpeningSeconds, {fromTheRight ? winSize.width - inset : inset, y}));
    return figure;
}

void LevelUpView::addNextLocation(int location) {
    nextFigure = slideInFigure(location, true);
    const Size figure = nextFigure->contentSize();

    // The locked picture lies exactly over the unlocked one, as a progress bar. Lowering its
    // percentage therefore uncovers the open figure bit by bit.
    const SpritePtr locked = Sprite::fromFrame(fmt::format("character_{:02}_lock.png", location + 1));
    lock = addAt(*nextFigure, ProgressBar::create(locked, ProgressBar::Direction::Upward), figure.center());
    lock->setPercentage(100);

    // As a child of the figure, the button slides in with it and takes positions in the figure's
    // own units. It shows the level needed and stays disabled until levelBtnMoveAction.
    locationButton = makeButton("LevelUp_object_03.png", [this] { levelUpAction(); });
    addAt(*nextFigure, locationButton, {figure.width / 2, 146}, 1, 1)->setEnabled(false);
    locationLabel = addLabel(*locationButton, kGoldFont, fmt::format("LEVEL {}", location * kLevelsPerLocation),
                             locationButton->contentSize().center(), 0.6f);
}

void LevelUpView::continueLoadAndAnimate() {
    playEffect(Sound::LevelUpTransition1);
    addLooping(*window, "raysIAP_1.png", "LizardBodyAnim", {410, 824}, 0.9f);
    addFrame(*window, "LevelUp_coin_01.png", {410, 792});
    addAmounts();

    // Positions here are in the window picture's units, so they hold whatever scale the window was
    // given.
    const Vec2 collectAt{window->contentSize().width / 2, 248};
    addLooping(*window, "levelup_button_glow1.png", "LevelupCollectAnim", collectAt, 4);
    collectButton = makeButton("LevelUp_button_01.png", "LevelUp_button_02.png", [this] { collectAction(); });
    addAt(*window, collectButton, collectAt);
    addShareSwitch();

    // levelUpTimer uses the figure, its lock and its button without checking them, and all three
    // exist only when there was a locked location to show.
    if (locationUnlockedByLevel() && nextFigure) levelUpTimer();
}

void LevelUpView::addAmounts() {
    const auto addPlate = [this](float y, int amount) {
        const SpritePtr plate = addFrame(*window, "LevelUp_object_02.png", {410, y});
        addLabel(*plate, kGoldFont, "$ " + formatMoney(amount), plate->contentSize().center());
    };
    addPlate(678, levelReward());
    addPlate(470, levelMaxBets[_cData->stageCount]);

    // The tape is laid over the maximum bet's plate and names the level of the next rise; it is
    // left out when there is no such level to announce.
    if (const std::optional<int> level = nextMaxBetLevel()) {
        const SpritePtr tape = addFrame(*window, "LevelUp_tape_01.png", {416, 470});
        // The one font without an outline, which black ink would turn into a blot.
        const LabelPtr ink =
            addLabel(*tape, "fonts/Multiwindow_main_font.fnt", std::to_string(*level), {662, 230}, 1.2f);
        ink->setColor(kBlack);
        ink->setRotation(-18);
    }
}

void LevelUpView::addShareSwitch() {
    shareButton = addAt(*window, makeHotSpot("LevelUp_object_02.png", {310, 90}, [this] { shareAction(); }), {440, 80});
    shareTick = addFrame(*window, "LevelUp_object_01.png", {352, 80});
    // The tick takes its state from isShared at once, so picture and switch agree before the first
    // press.
    shareTick->setVisible(isShared);
}

void LevelUpView::levelUpTimer() {
    // Collecting is held back while the lock drains, so that the player cannot leave halfway.
    // levelBtnMoveAction enables it again after about 1.67 seconds of draining and 0.5 of raising
    // the button.
    collectButton->setEnabled(false);
    const Vec2 raised = nextFigure->contentSize().at(0.5f, 0.6f);
    lock->run(sequence(progressTo(100 / kLockPercentPerSecond, 0), call([this, raised] {
                           locationButton->run(
                               sequence(easeBackOut(moveTo(0.5f, raised)), call([this] { levelBtnMoveAction(); })));
                       })));
}

void LevelUpView::levelBtnMoveAction() {
    playEffect(Sound::CannonShoot);
    // The button now invites a press instead of naming a level, in a smaller scale for the longer
    // text.
    locationLabel->setText("CHECK IT NOW!");
    locationLabel->setScale(0.5f);
    locationButton->setEnabled(true);
    collectButton->setEnabled(true);

    // This glow plays once and removes itself, while the one below keeps looping. Both use the
    // button's position after its move, so they must not be added earlier.
    addFrame(*nextFigure, "levelup_check_glow1.png", locationButton->position(), 4, 2)
        ->run(sequence(animate(animationCache().find("LevelupCheckAnim")), removeSelf()));
    addLooping(*nextFigure, "raysIAP2_1.png", "LizardCoinAnim", locationButton->position(), 2);
}

void LevelUpView::shareAction() {
    playEffect(Sound::Combo1);
    isShared = !isShared;
    shareTick->setVisible(isShared);
    // Only switching on goes further: it sends at once when fb_log_status is set, and asks for a
    // login otherwise.
    if (!isShared) return;

    if (fb_log_status) {
        AdsManager::sendEmail();
        MixPanel::logFriendsShareEvent(0);
    } else {
        FacebookInterface::login(kLoginSlotShareLevel);
    }
}

void LevelUpView::collectAction() {
    payAndFadeOut(false);
    after(1, [this] { nextCollection(); });
}

void LevelUpView::levelUpAction() {
    playEffect(Sound::MapPlayButton);
    playEffect(Sound::UnlockLocation);
    payAndFadeOut(true);
    // The destination is worked out at the press and carried through the wait. If the level opened
    // no location, the current one is used.
    after(1.6f, [this, location = locationUnlockedByLevel().value_or(locationIndex)] { unlockNextWorld(location); });
}

void LevelUpView::payAndFadeOut(bool countsForSession) {
    // All buttons are disabled before the payment, so a second press during the fade cannot pay
    // again. The location's button is null when no location is left to open.
    for (const MenuItemPtr& button : {collectButton, locationButton, shareButton}) {
        if (button) button->setEnabled(false);
    }
    playEffect(Sound::Collect);
    slot->collectLevelReward(countsForSession);
    slot->updatePalyer(gameMode == TourneyMode::Casual ? 0 : 1);

    // The particles go at once, and the rest of the pop-up fades.
    backgroundParticles->removeFromParent();
    fadeAway(*this, kClosingSeconds);
}

void LevelUpView::nextCollection() {
    playEffect(Sound::LevelUpTransition2);
    // The pop-up removes itself in 0.6 seconds, sooner than the longest wait below. That is why
    // the later timers run on the scene and capture the scene, not this view.
    run(sequence(delay(0.6f), removeSelf()));

    GameControllerView& scene = *slot;
    scene.updateTotalNow();
    scene.interfaceLayer->run(easeExponentialOut(moveTo(0.3f, {})));
    scene.fadeMusicToMain();
    scene.isSpinning = false;
    scene.hideDoubleBtn();
    scene.gameProgressCountsUp();
    // The new maximum bet is announced only if it differs from the one the scene remembers.
    if (scene.prevMaxBet != levelMaxBets[_cData->stageCount]) {
        scene.showMaxBet();
        playEffect(Sound::NewLevelStart);
    }
    scene.updateBetIndex();
    scene.updateBetLabel(_cData->BetNow);
    scene.after(0.35f, [&scene] { scene.gameField->levelStartAnimationCompletion(); });
    scene.checkAndShowCreditsOver();
    // The save comes after the totals and bet have been brought up to date.
    saveLastDictionary();
    if (!scene.checkPromoCount()) AdsManager::showChartboost();
    // The machine's buttons return last, 3.6 seconds after the press on collect.
    scene.after(2.6f, [&scene] { scene.enableAllButtons(); });
}

void LevelUpView::unlockNextWorld(int location) {
    // The slot scene cannot let go of these itself: by the time it leaves, the paths lead to the new location.
    textureCache().remove(locationAssetPath(kNormalBackground));
    LocationRemoveSpriteFramesWithFile(locationAssetPath("ReelSymbols.plist"));

    // The index changes before the save and the exit, so that both work with the new location.
    locationIndex = location;
    saveLastDictionary();
    slot->exitGame(true);
}
