#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "core/CurrentInstance.h"
#include "core/Symbols.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Layer.h"
#include "reels/FieldGeometry.h"
#include "reels/FieldMode.h"
#include "reels/FieldParticles.h"
#include "reels/VariedChoice.h"
#include "slot/WonLine.h"

class AnimationField;
class Anticipation;
class BigWinBanners;
class CoinRain;
class CylinderBars;
class GameControllerView;
class LastWinBanner;
class SlotReel;
class VyxMaskedSprite;
class WinLinesShow;

/// What a spin is for, which decides how it is booked when the last reel has stopped.
enum class SpinKind { None = 0, Ordinary = 1, FreeSpin = 3 };

/// What follows once `GameFieldView::stopIdleAnimation` has stopped the idle animation.
enum class FieldAction { StopOnly = 0, Spin = 1, DoubleUp = 2, WonLines = 4, JackpotLines = 5, LevelStart = 6 };

/// The step of the slot scene that follows the pre-win presentation.
enum class AfterPreWin { ContinueDidStop = 1, AnimateWonLines = 2 };

/// The field of five reels inside the slot scene. It decides nothing: it is handed a run whose outcome is known,
/// spins to it, presents what it won and then calls the scene's next step.
///
/// The field has two faces. While a spin runs it shows the `SlotReel`s behind a mask; from the last stop to the next
/// start it shows the `AnimationField`, one still sprite a cell, on which every presentation works.
class GameFieldView : public engine::Layer, public CurrentInstance<GameFieldView> {
public:
    using WonLines = std::vector<wonLineRecord>;
    using ReelStrips = std::array<std::vector<int>, kReelCount>;
    using ScatterMarks = std::array<int, kCellCount>;

    /// The tag of the slot scene's background, which jiggles and shakes with the field.
    static constexpr int kSceneBackgroundTag = -1010;

    static std::shared_ptr<GameFieldView> create();
    /// Null while no slot scene exists.
    static GameFieldView* sharedFieldView() { return current(); }
    GameFieldView();
    ~GameFieldView() override;
    bool init();

    // The two faces: GameFieldView.cpp.

    /// Records where the field and the scene's background rest. Call it once the field is in its scene.
    void pointSet();
    /// Shows the still cells in place of the reels, unless they show already or a reel is still moving.
    void replaceReelsWithAnimationField();
    /// How many cells of a reel, or of the whole field, hold the symbol.
    static int isReel(int reel, int symbol);
    static int countOfSymbol(int symbol);

    // A spin: GameFieldSpin.cpp.

    /// Prepares every resting reel to run through its strip and stop on its column of `field`.
    void setGameField(const SymbolField& field, const ReelStrips& strips, FieldMode mode);
    /// Shows the prepared field at once, without a spin.
    void moveAllToEndPoint();
    /// Starts the prepared reels. The scene's `allReelsDidStops` follows the last stop.
    void beginAnimation(SpinKind kind);
    /// The player's fast stop. False when this spin has had one.
    bool stopAnimation();
    bool isAnimating() const;
    /// Sweeps a light over the reels.
    void animateSpinEnded();

    // What the player and the scene start: GameFieldActions.cpp.

    /// Stops the idle animation, locks all controls but the spin button, and carries out the action.
    /// `rain` is the coin rain of a `WonLines` show, if the win has earned one.
    void stopIdleAnimation(FieldAction action, const std::shared_ptr<CoinRain>& rain = nullptr);
    /// The return from the gamble with its final sum, which is 0 after a loss.
    void completeAction(double sum);
    void levelStartAnimationCompletion();

    // The shake and the idle animation: GameFieldIdle.cpp.

    /// Its end restores the slot state from `gs` and calls the scene's `animateWonLines`.
    void beginShakeAnimationTime(float cycleSeconds, int cycles);
    void beginIdleAnimation();

    // Presenting a win: GameFieldPreWin.cpp, GameFieldWilds.cpp and GameFieldWins.cpp.

    void beginWinSparkUp();
    /// Opens the scatter pairs, each worth `amount`, sends the orbs off and animates the symbols of the won lines.
    /// True when there is something to show: `then` follows it. Otherwise the caller goes on by itself.
    bool beginPreWinAnimation(const ScatterMarks& marks, double amount, const WonLines& lines, AfterPreWin then);
    /// Turns over the jokers of the lines, once a spin. Returns the seconds until the last has turned.
    float flipAllWildsOnAnimaionFieldWithWonLines(const WonLines& lines);
    /// Fades in the new jokers of `field` and shows its lines; the scene's `endJackpot` follows.
    void animateJackpotNewField(const SymbolField& field, const WonLines& lines, double jackpotWin);
    bool winShowRunning() const;
    bool winShowAborted() const;
    /// Ends the won-lines show after its current line.
    void abortWinAnimation();
    /// Shows the combo and big-win banners. A big win also counts for the tourney, before this returns.
    void makeComboAnimationX(int streak, bool bigWin, double multiple);
    void showLastWin(const WonLines& lines, double win, double bet, bool megaline, bool spinOfFaith);
    /// True when a banner is there to hide.
    bool hideLastWinAfter(float seconds);
    /// A talk bubble that may comment on a win, or, `forced`, always on the result of a feature.
    void playAndShowTalkForBB(double win, double bet, bool forced);

    // Free spins and the bonus game: GameFieldFeatures.cpp.

    /// Raises the big free-spin pictures and opens the announcement.
    void showBigSpinNumber(int spins);
    /// Brings the cells back from behind the big pictures, in 0.8 s.
    void dismissBigSpinSprites();
    /// The announcement has closed: starts the first free spin, once.
    void invokeBigSpinEndBlock();
    void switchToNormal();
    /// Clears the field for good; the scene is about to give way to the bonus game.
    void startBonusGameAnimations();

protected:
    void onCleanup() override;

private:
    /// The timer that starts the idle animation a while after the last-win banner.
    static constexpr std::string_view kBeginIdleTimer = "beginIdle";

    static bool holdsFeature(int symbol);

    /// The parent.
    GameControllerView& slotScene() const;
    engine::NodePtr sceneBackground() const;
    /// Whether the background or the frame over the reels is moving.
    bool isShaken() const;
    void addReels();
    void replaceAnimationFieldWithReels();
    /// Changes a cell for good: on its reel too, so that the next spin starts from it.
    void replaceSymbol(FieldCell cell, int symbol);
    void setCylinderPicture(std::string_view name);
    /// Asks for the pictures of a win show ahead of it: they decode while the reels turn, rather than in the frame that
    /// first shows them, also when the memory budget has given their pixels up since the field was built.
    void expectWinPictures();

    void animateNormalLineStart();
    void jiggle();
    void bounceAnimationBeginsReel(int reel);
    void flashBonuses(int reel);
    void stopAnimationReel(int reel);
    void lastReelDidStop();
    void stopAnimationReelAction();

    void beginGamble();
    void showGambleGain(double sum);
    void beginLevelStart();
    void addConfetty();
    /// The end of a new level's celebration.
    void stopIdleAction3();

    void shakeTo(float seconds, engine::Vec2 offset, float degrees);
    void endShake();
    void scheduleIdleSweep(float seconds);
    void startIdleSweep(bool diagonal);
    void idleAnimationDone();
    void stopIdle();

    float openScatterPairs(const ScatterMarks& marks, double amount);
    void flyPartnerInto(FieldCell scatter, FieldCell partner, const std::string& amountText);
    float sendOrbsOff();
    float burstAdvancedSymbols(const std::vector<FieldCell>& cells);
    float animateBasicSymbols(const std::vector<FieldCell>& cells);
    engine::SpritePtr addStandIn(FieldCell cell, int symbol, int z);
    void playOverCell(FieldCell cell, int symbol, const engine::Action& animation);
    void performAfterScatterAnimationBlock(AfterPreWin then);

    void turnIntoJoker(FieldCell cell);
    void pulseJackpotSymbol(FieldCell cell);
    /// The new jokers stand: adds the combo share, starts the coin rain and goes on to the lines.
    void animateJackpotNewFieldAction1();

    /// Shows the lines, their labels sharing `linesWin` between them, while the scene's count-up goes to `countTo`.
    /// Without lines the count still runs, and `onEnd` waits for it.
    void makeAndBeginWinLinesAnimations(const WonLines& lines, double linesWin, double countTo,
                                        std::function<void()> onEnd);
    void showWonLines(const std::shared_ptr<CoinRain>& rain);
    void showJackpotLines();
    void endOrdinaryShow();
    void endJackpotShow();
    void playAndShowTalk(int index, bool forced);
    void showLastWinAction();

    void animateBigSpinSprites();
    void raiseBigSpinSprite(int reel);
    void showBigSpinBanner();
    void switchToInversed();

    FieldParticles particles;
    engine::SpritePtr overlay;
    std::shared_ptr<CylinderBars> endBars, startBars, wonBars, preBonusBars;
    std::shared_ptr<VyxMaskedSprite> fieldClip;
    std::array<std::shared_ptr<SlotReel>, kReelCount> reels;
    std::shared_ptr<AnimationField> animationField;
    std::unique_ptr<Anticipation> anticipation;
    std::shared_ptr<WinLinesShow> winShow;
    std::shared_ptr<BigWinBanners> bigWinBanners;
    std::shared_ptr<LastWinBanner> lastWinBanner;

    /// Where things rest between two jolts.
    struct Homes {
        engine::Vec2 field, background;
    } homes;

    /// What starts afresh with every spin.
    struct Spin {
        SpinKind kind = SpinKind::None;
        bool fastStopDone = false;
        bool wildsFlipped = false;
        int freeSpinSymbolsSeen = 0;
        int bonusSymbolsSeen = 0;
    } spin;
    FieldMode fieldMode = FieldMode::Ordinary;
    bool hasField = false;
    std::weak_ptr<engine::ParticleSystem> topSpinParticles;

    std::weak_ptr<engine::ParticleSystem> shakePS;
    bool idleRunning = false;
    std::weak_ptr<engine::ParticleSystem> idleParticles;

    struct Jackpot {
        WonLines lines;
        double win = 0;
    } jackpot;
    std::weak_ptr<CoinRain> coinRain;

    struct Gamble {
        double creditsBeforeGamble = 0;
        double stake = 0;
    } gamble;

    int bigSpinCount = 0;
    bool bigSpinEndPending = false;
    std::array<std::weak_ptr<engine::Sprite>, kReelCount> bigSpinSprites;

    VariedChoice winTalk, featureTalk, exclamation, displaySound;
};
