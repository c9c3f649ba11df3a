#pragma once

#include <array>
#include <climits>

#include "core/Symbols.h"
#include "core/TourneyMode.h"

// The game's fixed tuning. A "level index" is `GameData::stageCount`: the level that the player sees, minus one.

inline constexpr int kLevelCount = 200;
inline constexpr int kLevelsPerLocation = 20;

/// One number for each level. Play goes on beyond the last level, so an index outside the table reads its nearest
/// entry.
class LevelTable {
public:
    constexpr explicit LevelTable(const std::array<int, kLevelCount>& values) : values(values) {}

    constexpr int operator[](int levelIndex) const {
        return values[levelIndex < 0 ? 0 : levelIndex < kLevelCount ? levelIndex : kLevelCount - 1];
    }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }

private:
    std::array<int, kLevelCount> values;
};

extern const LevelTable levelMinBets;
extern const LevelTable levelMaxBets;
extern const LevelTable levelXP;       ///< The experience that completes a level.
extern const LevelTable levelRewards;  ///< The coins for completing a level.

/// The stage lengths of the first levels; the later ones take `GameData::stageLenght`.
inline constexpr std::array<int, 5> stageLengths{8, 12, 16, 20, 25};

/// The bet ladder, in rising order. Every bet is one of these values.
inline constexpr int kBetCount = 377;
extern const std::array<double, kBetCount> betValues;

/// The position of the highest ladder value that is not above `bet`; 0 for a bet below the ladder.
int betIndexOf(double bet);

struct CellOffset {
    int rowOffset;
    int reelOffset;
};
inline constexpr std::array<CellOffset, 4> neighbourOffsets{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};

/// The two symbols of a location that fill the money pot when they stand side by side.
struct ScatterPair {
    int first;
    int second;
};
inline constexpr std::array<ScatterPair, kLocationCount> locationScatterPairs{
    {{7, 3}, {8, 1}, {5, 3}, {5, 3}, {6, 2}, {4, 0}, {4, 1}, {8, 3}}};

/// The kind of tourney that players with a given maximum bet play.
struct TourneyStake {
    int stake;
    TourneyMode mode;
};
extern const std::array<TourneyStake, 44> tourneyStakes;

/// The share of each bet that goes into the savings bank while it holds less than `limit`.
struct LizardBankRate {
    double percent;
    double limit;
};
inline constexpr std::array<LizardBankRate, 7> lizardBankRates{
    {{80, 5000}, {70, 10000}, {60, 20000}, {20, 40000}, {10, 60000}, {5, 80000}, {2, INT_MAX}}};

/// The percentage for a bank of this size; a full bank keeps the last rate.
double lizardBankPercent(int bank);

// The store's products: the monthly card, six coin packs from the largest down, and the savings bank.
inline constexpr int kMonthlyCardProduct = 0;
inline constexpr int kLizardBankProduct = 7;
inline constexpr double kLizardBankPrice = 2.99;
inline constexpr std::array<double, 7> iapPrices{4.99, 99.99, 49.99, 19.99, 9.99, 4.99, 1.99};
inline constexpr std::array<int, 7> iapCredits{50000, 6250000, 2500000, 750000, 300000, 140000, 50000};
inline constexpr std::array<const char*, 7> iapNames{"Monthly Card",  "6,250,000 coins", "2,500,000 coins",
                                                     "750,000 coins", "300,000 coins",   "140,000 coins",
                                                     "50,000 coins"};
inline constexpr std::array<const char*, 8> iapProductIds{
    "quellin_monthly_card", "quellin_coin_6250k", "quellin_coin_2500k", "quellin_coin_750k",
    "quellin_coin_300k",    "quellin_coin_140k",  "quellin_coin_50000", "quellin_break_lizard"};

inline constexpr int kCalendarDays = 30;
inline constexpr std::array<int, kCalendarDays> dailyBonusBaseAmounts{
    50,    500,   1000,  1500,  250,  3000,  3500,  4000,  4500,  750,  6000,  7000,  8000,  9000,  1500,
    10000, 11000, 12000, 13000, 2500, 15000, 16000, 17000, 18000, 3750, 20000, 21000, 23000, 25000, 6000};

/// Store keys of the review prompt.
inline constexpr std::array<const char*, 7> appiraterKeys{"kAppiraterFirstUseDate",          "kAppiraterUseCount",
                                                          "kAppiraterSignificantEventCount", "kAppiraterCurrentVersion",
                                                          "kAppiraterRatedCurrentVersion",   "kAppiraterDeclinedToRate",
                                                          "kAppiraterReminderRequestDate"};

/// The top-level keys of the field layout file.
inline constexpr std::array<const char*, 5> layoutKeys{"symbolHorizontalSpace", "symbolVerticalSpace", "gameField",
                                                       "symbolSize", "reelSize"};

/// One stage of a shake: where the shaken node stands relative to its rest, and how it is turned.
struct shakeData {
    struct {
        float x;
        float y;
    } offset;
    float rotation;
};
inline constexpr std::array<shakeData, 11> _megaShakeData{{{{2, 1}, 0},
                                                           {{-1, -2}, -1},
                                                           {{-3, 0}, 1},
                                                           {{0, 2}, 0},
                                                           {{1, -1}, 1},
                                                           {{-1, 1}, -1},
                                                           {{-3, -2}, 0},
                                                           {{2, 1}, -1},
                                                           {{-1, -2}, 1},
                                                           {{2, -1}, 0},
                                                           {{1, -2}, -1}}};
