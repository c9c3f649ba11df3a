#pragma once

#include <array>
#include <string>

#include "core/GameData.h"
#include "core/TourneyMode.h"

// The state that screens share outside the game-state record. Screen metrics are in Screen.h, the sound switches in
// Audio.h, promotions and the sale in Promotions.h.

/// One seat of the current room.
struct PLAYER_INFO {
    static constexpr int kRealPlayer = 0;
    static constexpr int kGuest = 17;

    std::string name;
    std::string id;
    float xp = 0;  ///< Progress through the level, in percent.
    int level = 0;
    int credit = 0;
    int isCpu = kRealPlayer;  ///< `kRealPlayer`, `kGuest`, or the number of a computer player's picture.
    int score = 0;
    std::string photo;  ///< A file path or a frame name.

    bool isComputer() const { return isCpu % kGuest != 0; }
};

inline constexpr int kSeatCount = 5;

/// Credit that waits for the slot scene to add it.
struct PendingCredit {
    double amount = 0;
    bool isSet = false;
};

/// The steps of a room's result sequence, which `gamePlayStatus` takes in this order.
enum RoomStatus : int { kRoomRunning = 1, kFirstResultDue, kFirstResultShown, kFinalResultDue, kFinalResultShown };

// Play.
extern int locationIndex;      ///< The current location, counted from 0.
extern int lastLocationIndex;  ///< The location of the last save.
extern int gameCount;          ///< A new player's runs, counted up to 50.
extern bool autoSpinMode;
extern SlotState gs;            ///< The slot state that the big-win shake puts back.
extern double xpBeforeBonus;    ///< The experience before a feature began.
extern bool needShowLuckDelta;  ///< The reel field shows the luck change after the next run.
extern PendingCredit _newHabar;
extern double addCreditsShowTime;  ///< When the low-credits notice was last shown.
extern double bscr;                ///< The win of the current free spin.
extern double ksr;                 ///< The combo bonus of the last free spin.
extern double jpcr;                ///< The win of the current jackpot field.
extern int lastRateCount;          ///< `GameData::spinCount` when a review was last asked for.
extern int lastRoundVoice;         ///< The voice line that opened the last round of a gamble, or -1.
extern int level_time;             ///< When the current level's timer started.
extern double LevelAwardRatio;
extern bool needLoad;  ///< No saved game has been restored, so the slot scene draws fresh fields.
extern bool isRich;    ///< The player counts as a buyer and is spared the shop offers.

// The room. These describe the last room entered; leaving it clears nothing.
extern TourneyMode gameMode;
extern int gamePlayStatus;  ///< A `RoomStatus`.
extern int tourneyRank;     ///< The locked result: one digit for each seat's place.
extern std::array<PLAYER_INFO, kSeatCount> pInfo;
extern int pCount;  ///< Seats of `pInfo` in use.
extern int roomId;
extern std::string ownerId;
extern int score;         ///< The player's score under the room's rule.
extern int levelupScore;  ///< Orbs collected.
extern int bigwinScore;   ///< The highest win as a whole multiple of the bet.
extern int maxwinScore;   ///< Wins of at least twice the bet.
extern int creditScore;   ///< Credits won.

// The player on the social network.
extern std::string facebookId;  ///< The user id of every request: the network's, or a generated guest id.
extern std::string facebookName;
extern int fbIndex;  ///< What the last log-in was for; see `LoginPurpose` in FacebookInterface.h.
extern bool fb_log_status;
extern int friend_count;
extern bool isShared;  ///< The player has shared a level-up.

/// Counts coins toward the tourney's credit score, and toward `score` where credits decide the tourney.
void addCreditScore(double amount);

/// Puts the game-state record and the variables above back to what they hold when the program starts.
void resetGlobals();
