// What a run can lead to: the jackpot field, free spins, the bonus game and a new level.

#include "bonus/BonusGameWait.h"
#include "bonus/BonusGames.h"
#include "core/Audio.h"
#include "core/CommonUtiles.h"
#include "core/Effects.h"
#include "core/Globals.h"
#include "core/LocationAssets.h"
#include "core/MixPanel.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "core/SavedState.h"
#include "core/Screen.h"
#include "core/Tables.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "popups/LevelReward.h"
#include "popups/LevelUpView.h"
#include "popups/ResultsShow.h"
#include "reels/FieldGeometry.h"
#include "reels/GameFieldView.h"
#include "slot/GameControllerView.h"
#include "slot/RoomStanding.h"
#include "slot/SceneAssets.h"
#include "slot/hud/CountUp.h"
#include "slot/hud/FreeSpinInterface.h"
#include "slot/hud/Layout.h"
#include "slot/hud/LevelGauge.h"

using namespace engine;

namespace {

constexpr float kDoorSeconds = 0.6f;
/// As long as the field takes to settle on entry.
constexpr float kResumeSeconds = 0.6f;

// Collects cells row by row from row 0 and stops adding at `count`. A field with fewer bonus
// symbols gives a shorter list, and a count of 0 an empty one.
std::vector<Vec2> bonusSymbolPositions(const SymbolField& field, int count) {
    std::vector<Vec2> positions;
    for (int row = 0; row < kRowCount; ++row) {
        for (int reel = 0; reel < kReelCount; ++reel) {
            if (field[row][reel] == kPlaySymbolBonus && std::ssize(positions) < count) {
                positions.push_back(cellPosition(row, reel));
            }
        }
    }
    return positions;
}

void restartLevelStatistics() {
    level_time = saturatedInt(static_cast<double>(engine::clock().seconds()));
    _cData->statueWinCount = 0;
    _cData->featureWinCount = 0;
    _cData->jackpotWinCount = 0;
    _cData->runWinStat = 0;
    _cData->lineWinStat = 0;
}

}  // namespace

void GameControllerView::showJackpotField(double jackpotWin) {
    hideDoubleBtn();
    playEffect(Sound::Jackpot);
    showStoredField();
    gameField->animateJackpotNewField(currentField(), wonLines, jackpotWin);
}

// Free spins.

bool GameControllerView::bonusSpinStage() {
    // False means that there are no free spins to enter, and the caller must carry on by itself,
    // as `continueAfterBonusGame` does with `finalStage`. Otherwise the entered state is saved
    // before the banner appears.
    if (!enterFreeSpins()) return false;
    saveLastDictionary();
    updateTotalNow();
    gameField->showBigSpinNumber(_cData->freeSpinCount);
    return true;
}

void GameControllerView::resumeFreeSpins(OpenFeature open, double won) {
    // Nothing may start a run before the banner or the results take over.
    isSpinning = true;
    // The mode must be set along with the win, because `updateTotalNow` and
    // `setWinLabelByCurrrentValue` choose their figure by it. Anything other than open free spins
    // means that the series is over and its result is all that remains to be shown.
    _cData->freeSpinsWin = won;
    _cData->freeSpinMode = open == OpenFeature::FreeSpins;
    _cData->slotState = _cData->freeSpinMode ? SlotState::FreeSpinsStarting : SlotState::FreeSpinRunning;
    after(kResumeSeconds, [this] {
        disableAllButtons();
        gameField->replaceReelsWithAnimationField();
        if (!_cData->freeSpinMode) {
            showFreeSpinsResult(_cData->freeSpinsWin);
        } else if (makeBonusSpin()) {
            // A spin is left, so the lock is lifted and the banner leads on to it.
            isSpinning = false;
            gameField->showBigSpinNumber(_cData->freeSpinCount);
        } else {
            // The last spin had been played, and the total was not yet worked out.
            _cData->slotState = SlotState::FreeSpinRunning;
            showFreeSpinsResult(finishFreeSpins());
            saveLastDictionary();
        }
    });
}

void GameControllerView::switchToFreeSpinInterface() {
    hideMainInterfaceLayer();
    // The new gauge starts at the main gauge's percentage, so the level appears unchanged when the
    // controls are swapped.
    freeInterfaceLayer = addChild(createNode<FreeSpinInterface>(levelGauge->percentage(), [this] { spinAction(); }),
                                  hud::kZFreeSpinInterface);
    // Free spins that go on after a stop have a total already.
    updateTotalNow();
}

void GameControllerView::bonusSpinBegins() {
    // The result is drawn and handed to the field before the reels move. The animation 0.7 seconds
    // later plays towards an outcome already settled.
    gameField->setGameField(drawFreeSpin(), _cData->reelStrips, FieldMode::FreeSpin);
    after(0.7f, [this] {
        playEffect(Sound::StartSpin1);
        gameField->beginAnimation(SpinKind::FreeSpin);
    });
}

void GameControllerView::continueFreeSpins() {
    flushFreeSpinBanner();
    // `makeBonusSpin` decides whether the series goes on. When it refuses, the reels and the spin
    // counter are left alone and the closing steps begin.
    if (!makeBonusSpin()) {
        continueAfterBonusSpins();
        return;
    }
    bonusSpinBegins();
    freeInterfaceLayer->decrementFreeSpinCounter();
}

void GameControllerView::continueAfterBonusSpins() {
    // The counter settles on what the series pays, and the player sees it there before the results open.
    constexpr float kSettleSeconds = 0.65f;
    constexpr float kReadSeconds = 0.5f;
    isSpinning = true;
    // What a series pays can differ from what it has won, so the counter goes to `freeSpinsPay` of
    // the wins. The results follow after 0.65 + 0.5 = 1.15 seconds.
    countUp->countWinTotalTo(freeSpinsPay(_cData->freeSpinsWin), kSettleSeconds);
    after(kSettleSeconds + kReadSeconds, [this] {
        setTotalLabelTo(freeSpinsPay(_cData->freeSpinsWin), true);
        // The closed series is saved before the results open, so a stop while they are on screen
        // finds the total already worked out.
        const double total = finishFreeSpins();
        saveLastDictionary();
        gameField->switchToNormal();
        switchToMainInterface();
        showFreeSpinsResult(total);
    });
}

void GameControllerView::switchToMainInterface() {
    // The pointer is cleared at once, while the layer is still leaving. From then on the orbs, the
    // level progress and the win label no longer use it. The main controls wait until it has left,
    // so that the two do not overlap.
    std::exchange(freeInterfaceLayer, nullptr)->leave();
    after(FreeSpinInterface::kLeaveSeconds, [this] { restoreMainInterfaceLayer(); });
}

void GameControllerView::showFreeSpinsResult(double total) {
    // Until the pop-up's collect button calls `finalStage`.
    isSpinning = true;
    hideDoubleBtn();
    gameProgressCountsUp();
    ResultsShow::initWithFreeSpinsOrBonusGame(true, total, *this);
}

// The bonus game.

void GameControllerView::bonusGameBegin() {
    enterBonusGame();
    // From here on the game is owed: a stop before it has decided its prize leads to the same game again.
    _cData->bonusPrizeFinal = false;
    // The seed is saved with the state, and `animateCloseUpAction` feeds it to the random
    // generator just before the game is created. A resumed game therefore repeats the same draws.
    _cData->bonusGameSeed = clockSeed();
    saveLastDictionary();
    announceBonusGame(_cData->spinResult.bonusSymbols);
}

// Shared by a new and a resumed bonus game. Both rows of controls leave the window in 0.8 seconds,
// and the waiting animation gets the cells of the bonus symbols to start from.
void GameControllerView::announceBonusGame(int bonusSymbols) {
    hideDoubleBtn();
    gameField->startBonusGameAnimations();
    topLayer->run(moveBy(0.8f, {0, 0.2f * winSize.height}));
    interfaceLayer->run(moveTo(0.8f, {0, -1.2f * spinButton->boundingBox().size.height}));
    BonusGameWait::initWithSpritePos(bonusSymbolPositions(currentField(), bonusSymbols), *this);
}

// Takes up a game that was begun earlier. It sets no new seed, because `bonusGameSeed` has to stay
// the one the game began with.
void GameControllerView::resumeBonusGame(double prize) {
    isSpinning = true;
    _cData->bonusGameSumm = prize;
    _cData->slotState = SlotState::BonusGame;
    after(kResumeSeconds, [this] {
        disableAllButtons();
        // Counts the symbols on the field itself, where `bonusGameBegin` takes the number from the
        // spin's result.
        announceBonusGame(countOnField(currentField(), kPlaySymbolBonus));
    });
}

// Slides the two doors together over the window. With `go` false they merely close, and the scene
// is not replaced.
void GameControllerView::animateCloseUp(const SpritePtr& upper, const SpritePtr& lower, bool go) {
    const float middle = winSize.width / 2;
    upper->run(easeExponentialOut(moveTo(kDoorSeconds, {middle, closeUpYLower()})));
    lower->run(easeExponentialOut(moveTo(kDoorSeconds, {middle, closeUpYUpper()})));
    if (go) after(kDoorSeconds, [this] { animateCloseUpAction(); });
    playEffect(Sound::DoorsClose);
}

void GameControllerView::animateCloseUpAction() {
    setAutoSpin(false);
    linePatternNode->clear();
    isLeaving = true;
    // Must come directly before the scene is created: a random draw in between would shift the
    // sequence and give a different game for the same seed.
    reseedRandom(_cData->bonusGameSeed);
    director().replaceScene(createBonusGameScene(locationIndex));
}

void GameControllerView::showBonusGameResuts() {
    // Hides the field behind the room's background while the doors open and the result is shown.
    // The tag allows the cover to be found again later.
    auto cover = addChild(MenuItem::area(winSize), hud::kZBonusCover, kBonusCoverTag);
    cover->setPosition(winSize.center());
    cover->addChild(stretchedOverWindow(LocationLoadSprite(locationAssetPath(kNormalBackground))));

    SpritePtr upper, lower;
    CommonUtiles::makeUp(upper, lower, true, *this);
    animateOpenUp(upper, lower);
}

void GameControllerView::animateOpenUp(const SpritePtr& upper, const SpritePtr& lower) {
    upper->run(sequence(easeExponentialIn(moveTo(kDoorSeconds, winSize.at(0.5f, 1))), removeSelf()));
    lower->run(sequence(easeExponentialIn(moveTo(kDoorSeconds, winSize.at(0.5f, 0))), removeSelf()));
    // The extra 0.1 seconds let both doors finish and remove themselves before the result opens.
    // The first argument, false, marks it as a bonus game's and not a free spins result.
    after(kDoorSeconds + 0.1f, [this] {
        ResultsShow::initWithFreeSpinsOrBonusGame(false, _cData->bonusGameSumm, *this);
        needShowLuckDelta = true;
    });
}

void GameControllerView::continueAfterBonusGame() {
    gameField->replaceReelsWithAnimationField();
    // Free spins won along with the bonus game come first, and the run ends here just when there
    // are none.
    if (!bonusSpinStage()) finalStage();
}

// The level-up.

bool GameControllerView::checkStageAndShowLevelUp() {
    // Read before `checkStage`, which may move `stageCount` on, so that it keeps the limit of the
    // level being left.
    prevMaxBet = levelMaxBets[_cData->stageCount];
    if (!checkStage()) {
        checkPromoCount();
        return false;
    }
    oweLevelReward();
    MixPanel::logLevelUpEvent(ownRoomPlace());
    restartLevelStatistics();
    // A player at the lowest bet follows the new level's minimum. Any other bet is kept, and the
    // label is refreshed in either case because the new maximum may change whether the cap is
    // shown.
    if (_cData->currentBetIndex == 0) _cData->BetSet = _cData->BetNow = levelMinBets[_cData->stageCount];
    updateBetLabel(_cData->BetSet);

    // Until the pop-up hands the scene back.
    isSpinning = true;
    hideDoubleBtn();
    const bool bannerShown = gameField->hideLastWinAfter(1);
    gameField->stopIdleAnimation(FieldAction::StopOnly);
    const Vec2 outOfView{0, -1.3f * spinButton->boundingBox().size.height};
    // The controls wait for a win banner to go, if there is one: the pop-up's step comes after
    // about 1.41 seconds with a banner and 0.41 without.
    interfaceLayer->run(sequence(delay(bannerShown ? 1.1f : 0.1f), moveTo(0.3f, outOfView), delay(0.01f),
                                 call([this] { checkStageAndShowLevelUpAction2(); })));
    return true;
}

void GameControllerView::collectLevelReward(bool countsForSession) {
    payLevelReward(countsForSession);
}

// Runs once the controls have slid away. Auto spin is switched off, so that runs do not go on by
// themselves behind the pop-up.
void GameControllerView::checkStageAndShowLevelUpAction2() {
    playEffect(Sound::Sting);
    linePatternNode->clear();
    updateBetIndex();
    spinButton->setEnabled(false);
    _cData->creditsFromTrigger = 0;
    setAutoSpin(false);
    LevelUpView::initWithParameters(*this);
}
