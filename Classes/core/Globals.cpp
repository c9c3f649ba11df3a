/*
 * Holds the variables that screens share, books won coins and returns everything to its starting
 * value. Start-up calls resetGlobals before it reads the settings and the saved game. A variable
 * added here also has to be reset there, or it keeps its old value.
 */
#include "core/Globals.h"

#include "core/Numbers.h"

int locationIndex;
int lastLocationIndex;
int gameCount;
bool autoSpinMode;
SlotState gs;
double xpBeforeBonus;
bool needShowLuckDelta;
PendingCredit _newHabar;
double addCreditsShowTime;
double bscr;
double ksr;
double jpcr;
int lastRateCount;
int lastRoundVoice = -1;
int level_time;
double LevelAwardRatio = 1;
bool needLoad;
bool isRich;

TourneyMode gameMode;
int gamePlayStatus = kRoomRunning;
int tourneyRank = 0;
std::array<PLAYER_INFO, kSeatCount> pInfo;
int pCount;
int roomId;
std::string ownerId;
int score;
int levelupScore;
int bigwinScore;
int maxwinScore;
int creditScore;

std::string facebookId;
std::string facebookName;
int fbIndex;
bool fb_log_status;
int friend_count;
bool isShared;

namespace {

// Gives each argument a value-initialised object of its own type: 0, false, an empty string or a
// struct's own defaults.
template <class... Variables>
void clear(Variables&... variables) {
    ((variables = Variables{}), ...);
}

}  // namespace

void addCreditScore(double amount) {
    addSaturated(creditScore, amount);
    // In Credits mode 120 coins raise both scores; in other modes they raise `creditScore` alone.
    if (gameMode == TourneyMode::Credits) addSaturated(score, amount);
}

void resetGlobals() {
    clear(*_cData, locationIndex, lastLocationIndex, gameCount, autoSpinMode, gs, xpBeforeBonus, needShowLuckDelta,
          _newHabar, addCreditsShowTime, bscr, ksr, jpcr, lastRateCount, level_time, needLoad, isRich);
    clear(gameMode, pInfo, pCount, roomId, ownerId, score, levelupScore, bigwinScore, maxwinScore, creditScore);
    clear(facebookId, facebookName, fbIndex, fb_log_status, friend_count, isShared);
    // Cleared to zero, `LevelAwardRatio` would no longer be 1, and `gamePlayStatus` would hold no
    // valid `RoomStatus`.
    lastRoundVoice = -1;
    LevelAwardRatio = 1;
    gamePlayStatus = kRoomRunning;
    tourneyRank = 0;
}
