// The slot scene's life: building it, picking up where the last one stopped, entering and leaving.

#include "slot/GameControllerView.h"

#include <utility>

#include "bonus/BonusGameWait.h"
#include "core/Audio.h"
#include "core/Effects.h"
#include "core/Globals.h"
#include "core/LocationAssets.h"
#include "core/Numbers.h"
#include "core/QSUserDefaults.h"
#include "core/Screen.h"
#include "core/Tables.h"
#include "core/Tutorial.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "engine/files/PropertyList.h"
#include "engine/store/Store.h"
#include "online/ChatBoard.h"
#include "reels/GameFieldView.h"
#include "slot/SceneAssets.h"
#include "slot/hud/CountUp.h"
#include "slot/hud/Layout.h"
#include "slot/hud/LevelGauge.h"
#include "slot/hud/SlotTutorial.h"
#include "world/SplashScene.h"

using namespace engine;

namespace {

constexpr float kBackgroundFadeSeconds = 0.3f;

/// Holds every action and timer below `node`, so that nothing more is decided or booked while the scene fades away.
void freeze(Node& node) {
    node.setPaused(true);
    for (const NodePtr& child : node.children()) freeze(*child);
}

}  // namespace

ScenePtr GameControllerView::scene() {
    return Scene::of(create());
}

std::shared_ptr<GameControllerView> GameControllerView::create() {
    return createNode<GameControllerView>();
}

bool GameControllerView::init() {
    makeCurrent();
    gameOverShown = gamePlayStatus >= kFirstResultShown;
    // A feature that the saved game or the last visit left open is completed on this visit. A scene that follows a
    // bonus game finds its state as the bonus game left it, and goes on from there.
    OpenFeature open = std::exchange(_cData->openFeature, OpenFeature::None);
    if (open == OpenFeature::None && _cData->slotState != SlotState::BonusGame) open = openFeatureNow();
    const double freeSpinsWon = _cData->freeSpinsWin;
    const double bonusPrize = _cData->bonusGameSumm;
    // Neither outlasts a visit: a new scene starts with the plain spin button and the main display.
    autoSpinMode = false;
    _cData->freeSpinMode = false;
    currentMusic = Music::Main;

    for (const char* sheet : kSlotSceneSheets) frameCache().addSheet(sheet);
    textureCache().removeUnused();
    loadMachine();

    background = addBackground(kNormalBackground, hud::kZBackground);
    linePatternNode = addChild(DrawNode::create(), hud::kZLinePatterns);
    countUp = addChild(std::make_shared<CountUp>([this](double shown) { setWinLabelByCurrrentValue(shown); }));
    showInterfaceLayer();
    showTopLayer();
    showChatLayer();
    gameField = addChild(GameFieldView::create(), 0);
    addChild(createCornersFrame(), INT_MAX);

    restoreBet();
    if (open == OpenFeature::BonusPrize) _cData->slotState = SlotState::BonusGame;
    updateScreenFromState();
    if (open == OpenFeature::FreeSpins || open == OpenFeature::FreeSpinsTotal) resumeFreeSpins(open, freeSpinsWon);
    if (open == OpenFeature::BonusGame) resumeBonusGame(bonusPrize);
    gameField->pointSet();

    const bool isFirstVisit = needLoad && _cData->stageCount == 0 && _cData->stageNextCount == stageLengths[0];
    if (isFirstVisit) playEffect(Sound::NewLevelStart);
    needLoad = false;
    needShowLuckDelta = false;

    if (tutorStep() == TutorStep::FirstMachine) {
        SlotTutorial::showOver(*this, {topLayer, interfaceLayer, chatBoard}, [this] { acknowledgeTap(); });
    }
    return true;
}

void GameControllerView::loadMachine() {
    // Before the list is loaded, so that the strips give each location a field of its own.
    calcMaxReels();
    if (needLoad) {
        for (SymbolField& field : _cData->GameField) generateGameField(field);
    }

    const ValueMap list = loadPropertyList(store().getString("config_file"));
    betHand->bet_set(store().getInt(kLineSetKey));
    loadLocation(list);

    std::vector<std::string> names;
    for (const Value& name : valueAt(list, "bonusgame names").asVector()) names.push_back(name.asString());
    BonusGameWait::loadBonusGameNames(std::move(names));
}

void GameControllerView::restoreBet() {
    const double lowest = levelMinBets[_cData->stageCount];
    if (_cData->currentBetIndex == 0 || _cData->BetNow < lowest) {
        _cData->BetSet = _cData->BetNow = lowest;
        updateBetIndex();
    }
}

void GameControllerView::updateScreenFromState() {
    const bool followsBonusGame = _cData->slotState == SlotState::BonusGame;
    _cData->spinWin = 0;
    updateLevelLabel();
    if (!followsBonusGame) switchToStageZero(false);
    updateBetLabel(_cData->BetSet);
    updateTotalNow();
    levelGauge->setPercentage(static_cast<float>(getLevelProgress() * 100));
    makeScatter();
    showStoredField();
    gameField->moveAllToEndPoint();

    if (followsBonusGame) {
        showBonusGameResuts();
        return;
    }
    checkAndShowCreditsOver();
    after(0.6f, [this] {
        if (!isBetweenSpins()) return;
        gameField->replaceReelsWithAnimationField();
        gameField->beginIdleAnimation();
    });
}

void GameControllerView::showStoredField() {
    gameField->setGameField(currentField(), _cData->reelStrips, FieldMode::Ordinary);
}

void GameControllerView::onEnterTransitionDidFinish() {
    // The way from a tourney's result to the map passes through here, with the display's pictures already unloaded.
    if (isLeaving) return;
    xFadeMusic(currentMusic);
    enableAllButtons();
    linePatternNode->clear();
    startRoomTimers();
    updateTotalNow();
    sceneActive = true;
}

void GameControllerView::onExit() {
    QSUserDefaults::standardUserDefaults().setInteger(lastRateCount, "askReviewSpin");
    QSUserDefaults::standardUserDefaults().setDouble(bscr, "bscr");
    store().setDouble("ksr", ksr);
    sceneActive = false;
    cleanNetworkRequests();
}

void GameControllerView::onCleanup() {
    // The orbs that will never land now were won all the same.
    addSaturated(_cData->XP, std::exchange(_cData->orbXPInFlight, 0));
    // The game may be closed under an open level-up, whose new level is saved already.
    collectLevelReward(false);
}

void GameControllerView::toMainMenu() {
    playEffect(Sound::ExitToMap);
    leaveLocation();
}

void GameControllerView::leaveLocation() {
    isLeaving = true;
    freeze(*this);
    // The room can end under an open level-up, and take its collect button away.
    collectLevelReward(false);

    frameCache().removeSheet(kInterfaceSheet);
    frameCache().removeSheet(locationAssetPath("ReelSymbols.plist"));
    textureCache().remove(locationAssetPath(kNormalBackground));
    textureCache().removeUnused();
}

void GameControllerView::exitGame(bool toLocation) {
    if (isLeaving) return;
    leaveLocation();
    if (toLocation) {
        director().replaceScene(SplashScene::scene(SplashScene::kEnterLocation, true), Transition::crossFade(1.5f));
    } else {
        director().replaceScene(SplashScene::scene(SplashScene::kReturnToMap, false), Transition::crossFade(1));
    }
}

SpritePtr GameControllerView::addBackground(std::string_view picture, int z) {
    return addChild(stretchedOverWindow(LocationLoadSprite(locationAssetPath(picture))), z,
                    GameFieldView::kSceneBackgroundTag);
}

void GameControllerView::xfadeBackground(std::string_view picture) {
    // The new picture lies opaque under the old one, so the screen never dims in between.
    const SpritePtr old = std::exchange(background, addBackground(picture, background->zOrder() - 1));
    background->setPosition(old->position());
    old->setTag(kNoTag);
    old->run(sequence(fadeOut(kBackgroundFadeSeconds), removeSelf()));
}

void GameControllerView::xfadeBackgroundToInversion() {
    xfadeBackground(kFreeSpinBackground);
    fadeMusicToFreeSpins();
}

void GameControllerView::xfadeBackgroundToNormal() {
    xfadeBackground(kNormalBackground);
    fadeMusicToMain();
}
