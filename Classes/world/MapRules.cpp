/*
 * Works out payments and limits from the clock, the player's data in _cData and two day numbers in
 * the store. The free bonus measures its wait from btime, which startClock sets once and collect
 * renews. The card lives between a start day and a last paid day: begin writes both, payToday
 * moves the second on, and a start day of 0 means that there is no card. The functions at the end
 * only read level and XP.
 */
#include "world/MapRules.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/CommonUtiles.h"
#include "core/GameData.h"
#include "core/Numbers.h"
#include "core/SavedState.h"
#include "core/Tables.h"
#include "engine/app/Clock.h"
#include "engine/store/Store.h"

using namespace engine;

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;

// The free bonus grows by one step a level, and by two from the hundredth level on.
constexpr int kBonusStep = 100;
constexpr int kLastSingleStepLevel = 100;

constexpr const char* kCardStartDay = "Monthly_Start_Day";
constexpr const char* kCardLastDay = "Monthly_Last_Day";
constexpr int kCardDays = 30;

constexpr int kFirstTourneyLevel = 8;
constexpr float kTourneyClosesAtPercent = 60;

std::int64_t dayNumber() {
    return engine::clock().seconds() / kSecondsPerDay;
}

double now() {
    return static_cast<double>(engine::clock().seconds());
}

}  // namespace

void FreeBonus::startClock() {
    // Zero stands for a clock that was never started; a wait already running is left alone.
    if (_cData->btime == 0) _cData->btime = now();
}

double FreeBonus::secondsLeft() {
    return timeToBonus() - (now() - _cData->btime);
}

std::string FreeBonus::timeText() {
    if (isReady()) return "GET IT!";
    // 7199 seconds give 1 hour, 3599 / 60 = 59 minutes and 59 seconds.
    const int left = saturatedInt(secondsLeft());
    return fmt::format("{:02}:{:02}:{:02}", left / kSecondsPerHour, left % kSecondsPerHour / kSecondsPerMinute,
                       left % kSecondsPerMinute);
}

int FreeBonus::amountAt(int levelIndex) {
    const int level = std::clamp(levelIndex, 0, kLevelCount - 1) + 1;
    // Level 5 pays 500. Level 102 counts its two levels past the hundredth twice and pays 100 *
    // (102 + 2) = 10400.
    return kBonusStep * (level + std::max(0, level - kLastSingleStepLevel));
}

bool FreeBonus::collect() {
    if (!isReady()) return false;
    gainCredits(amountAt(_cData->stageCount), kStatMapBonuses);
    _cData->btime = now();
    // Unsaved, the coins and the time of collection are forgotten together, so the bonus is never paid twice.
    if (_cData->slotState == SlotState::Ready) saveLastDictionary();
    return true;
}

void MonthlyCard::begin() {
    store().setInt(kCardStartDay, dayNumber());
    // Marking today as paid keeps payToday from paying the day of purchase again.
    store().setInt(kCardLastDay, dayNumber());
}

std::optional<int> MonthlyCard::daysLeft() {
    const std::int64_t startDay = store().getInt(kCardStartDay);
    if (startDay == 0) return std::nullopt;
    // A card begun on day 100 has 100 + 30 - 110 = 20 days left on day 110.
    return static_cast<int>(std::clamp<std::int64_t>(startDay + kCardDays - dayNumber(), 0, kCardDays));
}

bool MonthlyCard::payToday() {
    const std::int64_t startDay = store().getInt(kCardStartDay);
    const std::int64_t today = dayNumber();
    // The comparison is not for equality, so a clock set back to an earlier day pays nothing
    // either.
    if (startDay == 0 || store().getInt(kCardLastDay) >= today) return false;
    // A card begun on day 100 can last be paid on day 129; on day 130 it is cleared here.
    if (today - startDay >= kCardDays) {
        store().setInt(kCardStartDay, 0);
        return false;
    }
    gainCredits(kDailyCoins, kStatMapBonuses);
    store().setInt(kCardLastDay, today);
    saveLastDictionary();
    return true;
}

float levelPercent() {
    return static_cast<float>(std::clamp(100.0 * _cData->XP / levelXP[_cData->stageCount], 0.0, 100.0));
}

int unlockLevelOf(int location) {
    return location * kLevelsPerLocation;
}

bool mayJoinTourney() {
    return playerLevel() >= kFirstTourneyLevel && levelPercent() < kTourneyClosesAtPercent;
}

TourneyMode tourneyForLevel() {
    const auto row = std::ranges::find(tourneyStakes, levelMaxBets[_cData->stageCount], &TourneyStake::stake);
    // A top bet that matches no row exactly falls back to Orbs.
    return row == tourneyStakes.end() ? TourneyMode::Orbs : row->mode;
}
