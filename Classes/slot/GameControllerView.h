#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CurrentInstance.h"
#include "core/NetworkLayer.h"
#include "engine/scene/Layer.h"
#include "slot/SlotMachine.h"

namespace engine {
class DrawNode;
class Label;
class Menu;
class MenuItem;
class ParticleSystem;
class Sprite;
}  // namespace engine

enum class Music : int;
enum class OpenFeature : int;
enum class MenuEntry;
class ChatBoard;
class CountUp;
class FreeSpinInterface;
class GameFieldView;
class HighBetOffer;
class LevelGauge;
class MenuBoard;
class Player;
class TourneyClock;

/// The screen of one location's slot machine, and the conductor of its spin cycle. `SlotMachine` decides and books
/// each run and the reel field shows it; this class calls the two in turn, and around them keeps the heads-up display,
/// the offers and the link to the room.
///
/// Every visit is a new scene, also the one that follows a bonus game; `GameData::slotState` tells it where to go on.
/// The operations are grouped below by the file, named SlotScene*.cpp, that holds them.
class GameControllerView : public engine::Layer,
                           public NetworkLayer,
                           public SlotMachine,
                           public CurrentInstance<GameControllerView> {
public:
    using SpritePtr = std::shared_ptr<engine::Sprite>;
    using LabelPtr = std::shared_ptr<engine::Label>;
    using ButtonPtr = std::shared_ptr<engine::MenuItem>;
    using ParticlesPtr = std::shared_ptr<engine::ParticleSystem>;

    /// Tags the cover that hides the machine after a bonus game, until the results pop-up removes it.
    static constexpr int kBonusCoverTag = 98;

    static engine::ScenePtr scene();
    static std::shared_ptr<GameControllerView> create();
    /// Null while no slot scene exists.
    static GameControllerView* sharedGameController() { return current(); }
    bool init();

    /// Gets ready to be replaced by the caller: plays the farewell sound and stops every timer.
    void toMainMenu();
    /// Leaves for the map, or for the loading screen of `locationIndex`. Only the first call counts.
    void exitGame(bool toLocation);

    // Spin: from the press to the ready state.

    /// The reel field's answer to a press. False when the press went to the fast stop.
    bool spinButtonPress();
    void allReelsDidStops();
    /// Goes on to the run's feature, to the next free spin or to `finalStage`.
    void continueDidStop();
    void finalStage() override;

    // Wins: presenting a win and offering it to the gamble.

    void animateWonLines();
    void animateWonLinesDo();
    void animateMoneyForScatter();
    void showLastWinIfNeeded();
    /// Shows the double-up button and sets its stake when there is a win to gamble; true when it did.
    bool showDoubleBtnIfNeeded();
    void showDoubleBtn();
    void hideDoubleBtn();
    /// The gamble has been paid back: gives the controls back and lets what waited for it go on.
    void gambleDidEnd();

    // Features: free spins, the bonus game and the level-up.

    void switchToFreeSpinInterface();
    void bonusSpinBegins();
    void xfadeBackgroundToInversion();
    void xfadeBackgroundToNormal();
    /// Shuts the door halves; with `go` the location's bonus game then replaces this scene.
    void animateCloseUp(const SpritePtr& upper, const SpritePtr& lower, bool go);
    void continueAfterBonusGame();
    /// Pays the level that was reached and opens its location, unless that has been done.
    void collectLevelReward(bool countsForSession);

    // Labels: the count-up, the other figures of the display, and the orbs that feed the level.

    void countTotalLabelAdd(double amount, float seconds);
    void countTotalLabelTo(double value, float seconds);
    /// The amount that the count-up has reached.
    double shownTotal() const;
    void addTotalWithAnimations(double amount);
    void setTotalLabelTo(double value, bool now);
    void updateTotalNow() override;
    void updateBetLabel(double bet);
    void updateLevelLabel() override;
    void gameProgressCountsUp() override;
    /// Sends `count` orbs from a window point to the level gauge; each adds the bet to the experience as it lands.
    void orbFlightFromFieldPos(engine::Vec2 from, int count, float scale);

    // Music.

    /// Fades out the music that plays; the slot scene starts none of its own.
    void xFadeMusic(Music music);
    void fadeMusicToPayouts();
    void fadeMusicToMain();
    void fadeMusicToFreeSpins();
    void fadeMusicToLuckChallenge();
    void reFadeMainMusicIfNeededInteval();

    // Controls.

    void enableAllButtons();
    void disableAllButtons();

    // Offers: the shop, the maximum bet and promotions.

    void checkAndShowCreditsOver();
    void showCreditsOver();
    void hideCreditsOver();
    void gotoShop();
    void showMaxBet();
    /// Opens the picture pages that explain the controls.
    void showTutor();
    /// Counts a play off the promotion of a locked location. True when it announced that the offer has expired.
    bool checkPromoCount();

    // Room and Social.

    void updatePalyer(int levelUp) override;
    /// Goes on with a social-network log-in; `address` answers with the player's "name" and "id".
    void getFacebookUserID(const std::string& address);

    std::shared_ptr<GameFieldView> gameField;
    /// The main display along the bottom edge. At rest it lies at the origin.
    std::shared_ptr<engine::Layer> interfaceLayer;
    ButtonPtr spinButton;
    /// A spin request or a presentation is under way, so presses of the spin button are ignored.
    bool isSpinning = false;
    /// The stake that the double-up button offers.
    double doubleGameWin = 0;
    /// The highest bet of the level before the last level check.
    double prevMaxBet = 0;

protected:
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onCleanup() override;

    void showLevelCompleted() override;
    void showCombo(int streak, bool bigWin, int multiple) override;
    void showAutoSpinStopped() override;
    void showJackpotField(double jackpotWin) override;

private:
    // GameControllerView.cpp
    void loadMachine();
    void restoreBet();
    void updateScreenFromState();
    void showStoredField();
    /// Stops the scene for good and lets go of its pictures.
    void leaveLocation();
    SpritePtr addBackground(std::string_view picture, int z);
    void xfadeBackground(std::string_view picture);

    // Spin
    void spinAction();
    void autoSpinAction();
    void setAutoSpin(bool on);
    void scheduleAutoSpin();
    void cancelPendingAutoSpin();

    void spinStart();
    void checkNoMoney();
    void beginRun();
    void putDataAndAnimate();
    void playNomalRiskyOrFaith();
    void switchToStageZero(bool afterRun);

    // Wins
    void presentWonLines();
    void flushFreeSpinBanner();
    void doubleAction();

    // Features
    bool bonusSpinStage();
    /// Goes on with free spins that were under way, or whose total was unpaid, when the game or the visit stopped.
    void resumeFreeSpins(OpenFeature open, double won);
    void continueFreeSpins();
    void continueAfterBonusSpins();
    void switchToMainInterface();
    void showFreeSpinsResult(double total);
    void bonusGameBegin();
    /// Shows the bonus symbols and waits for the tap that leads into the bonus game.
    void announceBonusGame(int bonusSymbols);
    /// Leads into a bonus game that was won and not yet decided when the game or the visit stopped.
    void resumeBonusGame(double prize);
    void animateCloseUpAction();
    void showBonusGameResuts();
    void animateOpenUp(const SpritePtr& upper, const SpritePtr& lower);
    bool checkStageAndShowLevelUp();
    /// The display has slid away: opens the level-up pop-up.
    void checkStageAndShowLevelUpAction2();

    // Display
    void showInterfaceLayer();
    void addCreditsPanel();
    void addLinesPanel();
    void addBetPanel();
    void showTopLayer();
    void showChatLayer();
    void showClock(int seconds);
    void showLineSet();
    void hideMainInterfaceLayer();
    void restoreMainInterfaceLayer();

    // Labels
    void setWinLabelByCurrrentValue(double shownTotal);
    void startWaitingAnimation();
    void stopWaitingAnimation();
    void startSpinOfFaithAnimation();
    void stopSpinOfFaithAnimation();
    void flightFromFieldOrbFrom(engine::Vec2 from, float wait, float scale);

    // Controls
    void setButtonsEnabled(bool enabled);
    void acknowledgeTap();
    ParticlesPtr addPS(std::string_view file, engine::Vec2 position);
    void lineAction();
    void bet_plusAction();
    void bet_minusAction();
    void betDidChange(const engine::MenuItem& button);
    void salamanderAction();
    void showMenu();
    void menuAction(MenuEntry entry);
    void openPayTable();
    void getGiftCount();

    // Offers
    void beforeSpinCleanUp();
    void setMaxClick();
    void hideMaxBet();
    void showHighBet();
    void enableHighBetButton();

    // Room
    void askServer(const Request& request, AnswerHandler handler);
    void startRoomTimers();
    void resumeRoomPoll();
    void pauseRoomPoll(float seconds);
    void botTimer();
    void gameTimer();
    void on_game_timer_response(const Answer& answer);
    void continueGame();
    void on_response_continueGame(const Answer& answer);
    void leaveLostRoom();
    void lockResult(const Answer& answer, int expectedStatus);
    bool showResultIfDue();
    void showGameOver(int rank);
    void resetPlayers();

    // Social
    void onFacebookClick();
    static void inviteFriends(int loginPurpose);
    void on_fb_id_response(const Answer& answer);
    void updateWithFacebook(const Request& request);
    void save_photo(const Answer& download, std::optional<int> ownSeatIndex);

    bool sceneActive = false;    ///< From the end of the entering transition until the scene is left or covered.
    bool isLeaving = false;      ///< The next scene has been asked for.
    bool gambleOpen = false;     ///< The stake is out of the credits.
    bool gameOverShown = false;  ///< The first result screen has been shown, so the continue poll runs.

    SpritePtr background;
    std::shared_ptr<engine::DrawNode> linePatternNode;
    std::shared_ptr<CountUp> countUp;

    std::shared_ptr<engine::Menu> spinMenu;
    ButtonPtr betPlusButton, betMinusButton, linesButton, shopButton;
    LabelPtr creditsLabel, betLabel, linesLabel;
    SpritePtr maxBetCap;
    std::vector<SpritePtr> lineSetIndicators;
    std::shared_ptr<LevelGauge> levelGauge;
    ParticlesPtr waitingParticles, spinOfFaithParticles;
    std::shared_ptr<FreeSpinInterface> freeInterfaceLayer;

    std::shared_ptr<engine::Layer> topLayer;
    std::shared_ptr<engine::Menu> topMenu;
    ButtonPtr menuButton, facebookButton, doubleButton;
    std::vector<std::shared_ptr<Player>> players;
    std::shared_ptr<ChatBoard> chatBoard;
    std::shared_ptr<TourneyClock> clockSprite;

    // Each of these is null while it is not shown.
    std::shared_ptr<MenuBoard> menuBoard;
    std::shared_ptr<HighBetOffer> highBetOffer;
    SpritePtr maxBetBanner;
    engine::NodePtr creditsOverDialog;
};
