#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/History.h"
#include "core/Symbols.h"
#include "slot/SpinState.h"

/// Where the slot scene stands in its spin cycle.
enum class SlotState : int {
    Ready = 0,
    CannotSpin = 1,
    OutcomePrepared = 2,
    Running = 3,
    BonusGame = 6,
    FreeSpinsStarting = 7,
    FreeSpinRunning = 8,
    Tutorial = 9,
    BigWinShake = 11,
};

/// A feature that a run has begun and that owes the player more than the credits hold, as a saved game records it.
enum class OpenFeature : int {
    None = 0,
    BonusGame = 1,       ///< A bonus game has been won and not yet decided; its prize is drawn.
    FreeSpins = 2,       ///< Free spins are under way, with `freeSpinCount` left and `freeSpinsWin` so far.
    FreeSpinsTotal = 3,  ///< Free spins are over, and their final `freeSpinsWin` is unpaid.
    BonusPrize = 4,      ///< A bonus game has decided its prize, `bonusGameSumm`, which is unpaid.
};

/// The reel configurations, as the first index of `GameData::ReelConfig`.
enum ReelConfigIndex : int {
    kReelConfigDefault,
    kReelConfigDoubled,  ///< Plays the one run that `twoXSpinFlag` marks.
    kReelConfigEnd,      ///< The lean end of the luck cycle.
    kReelConfigFreeSpins,
    kReelConfigCount,
};

/// The counters of a play session, as indices of `GameData::sessionStats`; analytics receives them in this order.
enum SessionStat : int {
    kStatRuns,
    kStatFreeSpinWins,
    kStatBonusGameWins,
    kStatJackpotWins,
    kStatCoinsBet,
    kStatCoinsGained,  ///< From any source.
    kStatMoneyPotCoins,
    kStatRunWins,
    kStatLineWins,
    kStatRewards,     ///< For levels and tourney places.
    kStatMapBonuses,  ///< The monthly card and the free bonus.
    kStatDailyBonuses,
    kStatReserved,
    kStatBiggestStreakWin,
    kStatCoinsBought,
    kSessionStatCount,
};

/// What `GameData::scatterMarks` says of a cell: a pair's first symbol, the neighbour that it takes in, or neither.
enum ScatterMark : int { kPairPartner = -1, kNoPair = 0, kPairFirst = 1 };

/// How often each symbol stands on each reel's strip, as `counts[symbol][reel]`.
using ReelCounts = std::array<std::array<int, kReelCount>, kStripSymbolCount>;

/// The whole state of a player's game. It is plain data that every screen reads and writes through `_cData`;
/// GameConfig.h gives it a new player's values and SavedState.h carries it from one run to the next. The saved
/// fields keep the spelling of their keys in the saved game.
struct GameData {
    bool initialised = false;  ///< A new player's values have been given.

    // Reels.
    std::array<ReelCounts, kReelConfigCount> ReelConfig{};
    std::array<int, kReelCount> reelStripLengths{};
    std::array<std::vector<int>, kReelCount> reelStrips;  ///< The configuration in play, laid out and shuffled.

    // Money and the run in play.
    double BetNow = 0;   ///< The bet of the current run.
    double BetSet = 0;   ///< The bet that the player chose, a value of `betValues`.
    double z_value = 0;  ///< The credits.
    int playingReelConfig = kReelConfigDefault;
    int freeSpinCount = 0;                   ///< Free spins left.
    std::uint16_t freeSpinTriggerCount = 0;  ///< Free-spin symbols in the run that started them.
    double TotalMoneySpent = 0;              ///< The store prices of all purchases.
    int currentBetIndex = 0;                 ///< Of `BetSet` in `betValues`.
    std::array<SymbolField, kLocationCount> GameField{};
    std::array<int, kCellCount> scatterMarks{};  ///< A `ScatterMark` for each `FieldCell::index`.
    std::array<bool, kReelCount> heldReels{};    ///< Reels that keep their symbols in the jackpot field.
    int jackpotHold = 0;
    int orbs2reviveCount = 0;
    double fistReviveDate = 0;
    int LizardBank = 0;      ///< Coins in the savings bank.
    double orbsPercent = 0;  ///< The chance of an orb in a run.

    // The luck cycle and the level.
    int next2xCount = 0;                     ///< Spins counted toward the next doubled one.
    int lastLostCount = 0;                   ///< Spins since the last switch to or from the end configuration.
    int endSpinCount = 0;                    ///< Spins left in the end configuration.
    int noLossToSwitch = 0;                  ///< The base of `noLossToSwitchCurrent`.
    int noLossToSwitchCurrent = 0;           ///< The drawn number of spins before the end configuration.
    double moneyBeforeSwitch = 0;            ///< The credits when the end configuration started.
    double moneyForSwitch = 0;               ///< The credits at or below which it ends.
    int defaultConfig = kReelConfigDefault;  ///< What to return to after a doubled spin or free spins.
    double stageNextCount = 0;
    int stageCount = 0;        ///< The player's level minus one.
    int stageLenght = 0;       ///< The stage length of the levels beyond `stageLengths`.
    int orbBonusPerStage = 0;  ///< Experience added at a level-up.
    int twoXSpinFlag = 0;      ///< This run plays the doubled configuration.
    int lastKillStreak = 0;    ///< The winning streak as of the last run.
    bool reelsStopRequested = false;
    double _MONEYFORSWITCHBACKRANGE = 0;
    double _MONEYFORSWITCHBACKMINIMUM = 0;
    int _NUMNOLOSSESS2SWITCHENDMIN = 0;
    int _NUMNOLOSSESS2SWITCHENDRANGE = 0;
    double _ENDSPINCOUNTMIN = 0;
    double _ENDSPINCOUNTMINRANGE = 0;
    spinState spinResult{};
    double anifarmingCount = 0;  ///< Runs left before long play forces the end configuration.
    bool anitifarmingOn = false;
    int noWinCount = 0;
    double prevResult = 0;
    int nextScheduledBonusGame = 0;  ///< The `currentSpin` at which a bonus game is forced.
    int nextScheduledBonusSpin = 0;  ///< The `currentSpin` at which free spins are forced.
    int currentSpin = 0;
    int killStreakCount = 0;  ///< Winning runs in a row.

    // Wins on their way into the credits.
    double luckSpent = 0;  ///< The stake that the next luck record takes.
    double spinWin = 0;
    double jackpotSpinsWin = 0;
    double freeSpinsWin = 0;
    double bonusGameSumm = 0;
    double jackpotCount = 0;    ///< The run's jackpot symbols when there are 3 to 5, else 0.
    float countUpInterval = 0;  ///< Seconds between two ticks of the win count-up.
    bool freeSpinMode = false;
    bool riskySpin = false;  ///< The bet took more than nine tenths of the credits.

    // What an open feature owes the player, saved at each step so that a start after a kill can pay it.
    OpenFeature openFeature = OpenFeature::None;  ///< Found in the saved game, until a slot scene takes it up.
    std::uint32_t bonusGameSeed = 0;  ///< Plans the bonus game, so that one played again after a stop is the same.
    std::uint32_t freeSpinSeed = 0;   ///< Draws the next free spin, which a stop so cannot change.
    bool bonusPrizeFinal = false;     ///< The bonus game has decided `bonusGameSumm`.
    double gambleStake = 0;           ///< Out of the credits while a gamble is open, else 0.
    double gambleSumm = 0;            ///< What ending the open gamble now would pay back: 0 after a decided loss.
    bool levelRewardDue = false;      ///< The level has risen and its reward is not yet paid.
    double levelRewardCoins = 0;      ///< What that reward pays into the credits: nothing in a tourney.
    double placeRewardDue = 0;        ///< A tourney's place reward, from its final result until it is collected.

    // Statistics. Those marked "ForTourney" count over a tourney, their twins over a level.
    double moneyPayed = 0;
    double moneyWon = 0;
    int spinCount = 0;
    double perLevelWon = 0;
    int perLevelLinesWonCount = 0;
    double lastAwgWon = 0;
    double prevLevelResult = 0;
    double topWin = 0;  ///< The level's best win as a multiple of its bet.
    double lastLinesResult = 0;
    double prevLinesResult = 0;
    std::map<std::string, int> betStats;  ///< The level's runs at each bet, keyed by the bet's whole part.
    int creditsFromTrigger = 0;           ///< Paid by the money pot.
    int creditsFromTriggerForTourney = 0;
    int statueWinCount = 0;  ///< Runs that won free spins.
    int statueWinCountForTourney = 0;
    int featureWinCount = 0;  ///< Runs that won a bonus game.
    int featureWinCountforTourney = 0;
    int jackpotWinCount = 0;
    int jackpotWinCountforTourney = 0;
    int lineWinStat = 0;
    int lineWinStatForTourney = 0;
    int runWinStat = 0;
    int runWinStatForTourney = 0;

    // The luck meter.
    double luckNow = 0;
    LuckHistory luckHistory;
    double luckPerStage = 0;
    double prevLuckPerStage = 0;
    double prevLuck = 0;
    int luckLastPlace = 0;

    // Progress.
    int purchase_times = 0;
    int biggestWin = 0;  ///< The largest win within a winning streak.
    int XP = 0;
    int prevXP = 0;            ///< `XP` when a gain was last shown.
    double orbXPInFlight = 0;  ///< What the orbs on their way to the level gauge add to `XP` as they land.
    SlotState slotState = SlotState::Ready;
    SlotState prevSlotState = SlotState::Ready;
    bool wasDoubleGame = false;  ///< The current win has been gambled already.
    lrHistoryType LuckChallengeHistory;
    std::array<bool, kLocationCount> locationsUnlocked{};
    std::array<bool, kLocationCount> locationsAssetsDownloaded{};
    bool JModeAsk = false;
    double btime = 0;  ///< When the map's free bonus was last collected.
    int freeBonusSpinsGamesCount = 0;
    int bonusGamesCount = 0;
    int version = 0;  ///< Of the configuration file.

    // The play session.
    int sessionStartCredits = 0;
    std::array<int, kSessionStatCount> sessionStats{};
};

/// The one game-state record. Never null.
extern GameData* const _cData;

/// The level as the player sees it, counted from 1.
int playerLevel();
/// Whether the last run is over and booked, and the next has not begun.
bool isBetweenSpins();
/// The feature that the slot state and the free-spin mode show to be open.
OpenFeature openFeatureNow();

/// Adds to a counter of the play session.
void addSessionStat(SessionStat stat, double amount);

/// Pays coins into the credits and counts them as gained in this session. Saving is up to the caller.
void gainCredits(double amount);
/// The same for coins that a second session counter tracks by their source.
void gainCredits(double amount, SessionStat source);

/// Enters `income` in the luck meter against `GameData::luckSpent`, which starts again from 0.
void bookLuck(double income);
