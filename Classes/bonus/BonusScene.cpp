/*
 * Runs the course that the bonus games share. `init` loads the pictures, lets the game lay itself
 * out behind the doors and then has it plan its outcome. When the scene transition is over the
 * doors open and `beginAnimations` hands control to the game. The game reveals its plan through
 * the prize methods, which keep a running total and count the win label towards it. `gameDone`
 * ends the course by closing the doors and replacing the scene.
 */
#include "bonus/BonusScene.h"

#include <algorithm>

#include "bonus/plans/Prizes.h"
#include "core/Audio.h"
#include "core/CommonUtiles.h"
#include "core/Effects.h"
#include "core/GameData.h"
#include "core/LocationAssets.h"
#include "core/Numbers.h"
#include "core/SavedState.h"
#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "reels/SwingLabel.h"
#include "slot/GameControllerView.h"

using namespace engine;

namespace {

constexpr float kDoorSeconds = 0.6f;
constexpr int kFrogFrames = 3;
constexpr float kFrogSeconds = 0.5f;
constexpr auto kCountTimer = "countWin";

ParticlesPtr loadParticles(std::string_view plist) {
    ParticlesPtr particles = LocationGetParticleSystemQuad(bonusGameAssetPath(plist));
    particles->setRemovesWhenDone(true);
    return particles;
}

}  // namespace

// The order matters to the games: sheets and scales are ready when `initBegin` runs, but the plan
// is not, so `initBegin` must not read it.
bool BonusScene::init() {
    xFadeMusic();
    for (const std::string& sheet : settings.sheets)
        LocationAddSpriteFramesWithFile(bonusGameAssetPath(sheet + ".plist"));
    frameCache().addSheet("Coins.plist");

    bgScaleX = winSize.width / kScenerySize.width;
    bgScaleY = winSize.height / kScenerySize.height;
    // The background stretches to fill the window, while pictures keep their proportions by taking
    // the smaller factor. A window of 1136x640 gives 1 and 0.833, so they are shown at 0.833.
    bgScale = std::min(bgScaleX, bgScaleY);
    addChild(stretchedOverWindow(LocationLoadSprite(bonusGameAssetPath(settings.background))), kZBackground);
    CommonUtiles::makeUp(upperDoor, lowerDoor, true, *this);
    initBegin();
    if (settings.hasCorners) addChild(createCornersFrame(), INT_MAX);

    // The same field is the input and the result. Planning a second time would start from the
    // planned total instead of the prize that was won.
    _cData->bonusGameSumm = makePlan(_cData->bonusGameSumm);
    if (paysPlannedTotal()) settlePrize();
    return true;
}

void BonusScene::settlePrize() {
    // Set before the save, so that the flag is already in place when the state is written.
    _cData->bonusPrizeFinal = true;
    saveLastDictionary();
}

void BonusScene::onEnterTransitionDidFinish() {
    animateOpenUp();
}

void BonusScene::onCleanup() {
    for (const std::string& sheet : settings.sheets)
        LocationRemoveSpriteFramesWithFile(bonusGameAssetPath(sheet + ".plist"));
    // Follows the removal of the frames, which would otherwise still refer to their textures.
    textureCache().removeUnused();
}

void BonusScene::xFadeMusic() {
    fadeMusicOut(*this, [] {
        currentMusic = Music::BonusGame;
        playMusic(locationAssetPath("sound/bonus.mp3"));
    });
}

void BonusScene::animateOpenUp() {
    upperDoor->run(easeExponentialIn(moveTo(kDoorSeconds, winSize.at(0.5f, 1))));
    lowerDoor->run(easeExponentialIn(moveTo(kDoorSeconds, winSize.at(0.5f, 0))));
    after(kDoorSeconds, [this] { beginAnimations(); });
}

void BonusScene::gameDone() {
    // Without this the counter could go on ticking behind the closing doors.
    unschedule(kCountTimer);
    animateCloseUp();
    textureCache().removeUnused();
}

void BonusScene::animateCloseUp() {
    playEffect(Sound::DoorsClose);
    for (const auto& [door, y] : {std::pair{upperDoor, closeUpYLower()}, {lowerDoor, closeUpYUpper()}}) {
        door->run(easeExponentialOut(moveTo(kDoorSeconds, {winSize.width / 2, y})));
    }
    // Waits as long as the doors move, so the scenes change behind them.
    after(kDoorSeconds, [] { director().replaceScene(GameControllerView::scene()); });
}

SpritePtr BonusScene::addSprite(std::string_view frame, Vec2 position, int z) {
    return addAt(*this, Sprite::fromFrame(frame), position, bgScale, z);
}

SpritePtr BonusScene::addFadedSprite(std::string_view frame, Vec2 position, int z) {
    SpritePtr sprite = addSprite(frame, position, z);
    sprite->setOpacity(0);
    return sprite;
}

MenuItemPtr BonusScene::addButton(std::string_view frame, Vec2 position, int z, MenuItem::Callback tap) {
    return addAt(*this, MenuItem::create(Sprite::fromFrame(frame), nullptr, std::move(tap)), position, bgScale, z);
}

ParticlesPtr BonusScene::addParticles(std::string_view plist, Vec2 position, int z) {
    return addAt(*this, loadParticles(plist), position, bgScale, z);
}

ParticlesPtr BonusScene::addCommonParticles(std::string_view plist, Vec2 position, int z) {
    return addAt(*this, createAutoRemoveParticle(plist), position, bgScale, z);
}

void BonusScene::addParticlesOn(Node& node, std::string_view plist, int z) {
    addAt(node, loadParticles(plist), node.contentSize().center(), 1, z);
}

// Code 3 gives "coins3".
std::string BonusScene::getPrizeFrameName(int code) {
    return code == kFrogCell ? "bg_frog1" : "coins" + std::to_string(code);
}

// Has to come before `addWinLabel`, `slidePanelIn` and `addCTA`, which read the panel. With a
// window 768 high and a panel shown 160 high, its middle starts at 688 in place or at 848 above
// the window; `slidePanelIn` brings it to 688.
void BonusScene::addInterfacePanel(PanelStart start, int z) {
    interfacePanel = addAt(*this, Sprite::fromFile("bgame_interface.png"), winSize.at(0.5f, 1), bgScale, z);
    const float half = heightOf(interfacePanel) / 2;
    interfacePanel->setPositionY(winSize.height + (start == PanelStart::InPlace ? -half : half));
    addWinLabel(0.65f);
}

void BonusScene::addWinLabel(float up) {
    constexpr float kScale = 0.5f;
    constexpr float kShareOfPanel = 0.6f;
    const Size panel = interfacePanel->contentSize();
    winLabel =
        addAt(*interfacePanel, Label::bitmap("fonts/scoreBig1.fnt", "0", Align::Center), panel.at(0.5f, up), kScale);
    // The limit is in the label's own units. On a panel 500 wide it is 0.6 * 500 / 0.5 = 600,
    // shown at half scale as 300.
    winLabel->setMaxWidth(kShareOfPanel * panel.width / kScale);
}

void BonusScene::slidePanelIn() {
    interfacePanel->run(easeSineOut(moveTo(0.3f, winSize.at(0.5f, 1) - Vec2(0, heightOf(interfacePanel) / 2))));
}

void BonusScene::addCTA(std::string_view frame) {
    ctaSprite = addSprite(frame, winSize.at(0.5f, 1));
    // Reckons from the panel's height, not its position, so the result is right even while the
    // panel waits above the window.
    ctaSprite->setPositionY(winSize.height - heightOf(interfacePanel) - 0.4f * heightOf(ctaSprite));
}

Action BonusScene::ctaPulse() const {
    return repeatForever(hintBeat(bgScale));
}

void BonusScene::pulseCTA() {
    ctaSprite->run(sequence(fadeIn(0.2f), ctaPulse()));
}

void BonusScene::fadeCTA() {
    // The beat has no end of its own, so it is stopped once the picture has faded.
    ctaSprite->run(sequence(fadeOut(0.2f), call([this] { ctaSprite->stopAllActions(); })));
}

void BonusScene::announcePrize(double prize, Vec2 position) {
    playEffect(Sound::RevealPrize);
    addSwingLabel(*this, position, formatMoney(prize), 0.8f, true);
}

void BonusScene::countPrize(double prize, float seconds) {
    // Counts from the full earlier total, not from what the label shows. If 50 follows 100 while
    // the label is still at 60, the count goes on from 100 to 150.
    countWinFrom(shownTotal, shownTotal + prize, seconds);
    shownTotal += prize;
}

void BonusScene::payPrize(double prize, Vec2 position, float seconds) {
    announcePrize(prize, position);
    countPrize(prize, seconds);
}

void BonusScene::countWinFrom(double from, double to, float seconds) {
    // With equal ends the increment would be 0, which `countWin` does not take as the end, and the
    // timer would run on.
    if (from == to) return;
    counterValue = from;
    counterTarget = to;
    // Negative when counting down, which is why `countWin` compares absolute values.
    counterIncrement = (to - from) / roundToInt(seconds / kTickSeconds);
    schedule(kCountTimer, 0, [this] { countWin(); });
}

void BonusScene::countWin() {
    // Ends when less than a whole step is left, and then sets the exact target, so rounding errors
    // don't show. From 0 to 10 by 3 the label reads 3, 6, 9, 10, and the last step makes no tick.
    if (std::abs(counterIncrement) > std::abs(counterValue - counterTarget)) {
        unschedule(kCountTimer);
        counterValue = counterTarget;
    } else {
        counterValue += counterIncrement;
        playCountTick();
    }
    winLabel->setText(formatMoney(counterValue));
}

void BonusScene::playCountTick() {
    playEffect(Sound::PayoutMoney);
}

SpritePtr BonusScene::addAndBeginFrogAnimationAt(const SpritePtr& covered, Vec2 position, int z) {
    SpritePtr frog = addSprite(getPrizeFrameName(kFrogCell), position, z);
    covered->setOpacity(0);
    // After the croak the last frame is held for one more frame's time, about 0.17 seconds. The
    // covered picture returns before the frog is removed, so the spot is not left empty.
    frog->run(sequence(animate(createFrameAnimation("bg_frog%d", 0, kFrogFrames, kFrogSeconds)),
                       delay(kFrogSeconds / kFrogFrames), call([covered] { covered->setOpacity(kOpaque); }),
                       removeSelf()));
    playEffect(Sound::LuckyFailure);
    return frog;
}
