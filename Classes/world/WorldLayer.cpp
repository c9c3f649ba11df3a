/*
 * Builds the world map and runs its life on stage. init puts together the scenery, the bar of
 * buttons and the strip of locations once; onEnter then makes the map current, sees to the music,
 * shows what is due today and switches the buttons on, and onExit undoes the registration and
 * drops pending requests. The strip reports taps and motion through handlers: a choice on a figure
 * leads to a SplashScene or to the "LOCKED" window, and motion hides the snake. The touch switch
 * is shared, since the strip asks it before each drag.
 */
#include "world/WorldLayer.h"

#include "core/Audio.h"
#include "core/Effects.h"
#include "core/Globals.h"
#include "core/Screen.h"
#include "core/Tutorial.h"
#include "core/VyxMultiWindow.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "engine/store/Store.h"
#include "world/FreeBonusBoard.h"
#include "world/LocationStrip.h"
#include "world/MapRules.h"
#include "world/MapTutorial.h"
#include "world/Seascape.h"
#include "world/SplashScene.h"

using namespace engine;

namespace {

constexpr float kSnakeHeight = 0.17f;
constexpr float kSnakeSpeed = 1000;
// Given to run as the action's tag, so that moveSnake can tell which way the snake is already
// going.
enum SnakeMove : int { kSnakeSinks = 1, kSnakeRises = 2 };

void forgetFeatureStatistics(GameData& data) {
    data.creditsFromTrigger = 0;
    data.statueWinCount = data.statueWinCountForTourney = 0;
    data.featureWinCount = data.featureWinCountforTourney = 0;
    data.jackpotWinCount = data.jackpotWinCountforTourney = 0;
    data.lineWinStat = data.lineWinStatForTourney = 0;
    data.runWinStat = data.runWinStatForTourney = 0;
}

}  // namespace

ScenePtr WorldLayer::scene() {
    return Scene::of(createNode<WorldLayer>());
}

// The order counts: addMainBack reads both fb_log_status, for the player's photo, and mapScale,
// which addScenery sets.
bool WorldLayer::init() {
    fbIndex = kLoginNone;
    fb_log_status = store().getBool("facebook_login");
    setTouchEnabled(true);
    addScenery();
    addMainBack();
    addCharacterLayer();
    forgetFeatureStatistics(*_cData);
    return true;
}

void WorldLayer::addScenery() {
    mapScale = addChild(createNode<Seascape>())->trimScale();
    addAt(*this, createAutoRemoveParticle("Particles/worm.plist"), winSize.center(), fScaleN, kMotesZ);
    // Side 0 is the left edge, where the picture is mirrored; each panel is anchored by its outer
    // bottom corner.
    for (const float side : {0.f, 1.f}) {
        const SpritePtr panel = addAt(*this, Sprite::fromFrame("panel.png"), winSize.at(side, 0), mapScale, kBoardsZ);
        panel->setAnchor({side, 0});
        panel->setFlippedX(side == 0);
    }
}

void WorldLayer::addCharacterLayer() {
    locationStrip = addChild(createNode<LocationStrip>(LocationStrip::Handlers{
        .onChoice = [this](Character& figure, Character::Choice choice) { locationMenuAction(figure, choice); },
        .mayDrag = [this] { return isTouchEnabled(); },
        .onIdol = [this] { onIdolClick(); },
        .onMotion = [this](bool moving) { moveSnake(moving); },
    }));
    snake = addAt(*this, Sprite::fromFrame("snake.png"), winSize.at(0.5f, kSnakeHeight), fScaleN * 0.5f);
    // The fires are children of the snake, placed in its own coordinates, so they sink and rise
    // with it.
    for (const float x : {73, 458}) {
        const SpritePtr fire = addAt(*snake, Sprite::fromFrame("fire_1.png"), {x, 308}, 0.75f);
        fire->setAnchor({0.5f, 0});
        fire->run(loopAnimation("FireAnim"));
    }
}

void WorldLayer::moveSnake(bool hide) {
    const SnakeMove move = hide ? kSnakeSinks : kSnakeRises;
    // A repeated report of the same motion must not restart the move.
    if (snake->isRunningAction(move)) return;
    const Vec2 target = winSize.at(0.5f, kSnakeHeight) - snake->boundingBox().size.at(0, hide ? 1 : 0);
    snake->stopAllActions();
    // Time follows the distance left, so a move turned round halfway keeps its pace: 150 units
    // take 0.15 seconds.
    snake->run(moveTo(snake->position().distanceTo(target) / kSnakeSpeed, target), move);
}

void WorldLayer::onEnter() {
    makeCurrent();
    // An earlier map may have been left in the middle of its fade.
    if (currentMusic != Music::Map || musicVolume < 1) xFadeMusic();
    showWorld();
    getGiftCount();
    // Also brings back the buttons that were switched off before another scene was pushed, as
    // onCreditClick does.
    enableButtons();
}

void WorldLayer::onExit() {
    resignCurrent();
    cleanNetworkRequests();
}

void WorldLayer::onCleanup() {
    textureCache().removeUnused();
}

void WorldLayer::xFadeMusic() {
    // Set at once, not at the end of the fade, which is why onEnter looks at the volume too.
    currentMusic = Music::Map;
    fadeMusicOut(*this, [] { playMusic("sound/main_map.mp3"); });
}

void WorldLayer::showWorld() {
    if (tutorStep() < TutorStep::FirstMachine) {
        // During the tutorial payToday isn't even called.
        addChild(createNode<MapTutorial>(*bonusBoard, locationStrip->firstFigure()), kTutorialZ);
    } else if (MonthlyCard::payToday()) {
        showMonthlyBonus();
    }
    updateAllLabels();
}

void WorldLayer::showMonthlyBonus() {
    const MenuItemPtr overlay = addChild(makeBackdrop(), kMonthlyBonusZ);
    // The backdrop takes its children with it after 4 seconds, the length of both sequences below
    // (1 + 1 + 1 + 1 and 1 + 2.5 + 0.5); change them together.
    overlay->run(sequence(delay(4), removeSelf()));

    const SpritePtr guide = Sprite::fromFile("loading_pers_4.png");
    const float scale = winSize.height / 768;
    const Size size = guide->contentSize() * scale;
    addAt(*overlay, guide, size.at(-0.5f, 0.5f), scale);
    guide->run(easeBackIn(moveBy(1, size.at(1.5f, 0))));
    guide->run(sequence(fadeIn(1), fadeTo(1, 200), fadeIn(1), fadeOut(1)));

    const SpritePtr banner = Sprite::fromFrame("month_bonus.png");
    addAt(*overlay, banner, winSize.at(1, 0.5f) + banner->contentSize().at(fScaleN / 2, 0), fScaleN);
    banner->run(sequence(moveTo(1, winSize.center()), delay(2.5f), fadeOut(0.5f)));
}

void WorldLayer::locationMenuAction(Character& figure, Character::Choice choice) {
    // Kinds count from one, locations from zero.
    const int location = figure.getKind() - 1;
    if (choice == Character::Choice::Unlock) {
        playEffect(Sound::UnlockLocation);
        return explainLock(location);
    }
    playEffect(Sound::MapPlayButton);
    // A friend's gift may have brought experience since the button came out.
    if (choice == Character::Choice::Rivals && !mayJoinTourney()) return;
    figure.hideMenu();
    const TourneyMode mode = choice == Character::Choice::Rivals ? tourneyForLevel() : TourneyMode::Casual;
    director().replaceScene(SplashScene::forLocation(location, static_cast<int>(mode)), Transition::crossFade(0.5f));
}

void WorldLayer::explainLock(int location) {
    if (lockedPopupShown) return;
    // The first location has no predecessor, and testing for it first keeps the index from
    // becoming -1. Location 3 with location 2 still locked gets the second text.
    const bool isNext = location == 0 || _cData->locationsUnlocked[location - 1];
    const std::string text =
        isNext ? fmt::format("You must be level {}\n to unlock this location.", unlockLevelOf(location))
               : "You have to unlock all previous\nlocations to play this one.";
    VyxMultiWindow::initWithTitle(VyxMultiWindow::kOverMap, "LOCKED", text, nullptr, {"OK", "green"}, {})
        ->addWithAnimationTo(*this);
    lockedPopupShown = true;
    // Stops the strip's dragging too, through mayDrag.
    setTouchEnabled(false);
}
