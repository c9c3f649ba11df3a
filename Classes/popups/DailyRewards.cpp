#include "popups/DailyRewards.h"

#include "core/BonusCalendar.h"
#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/SavedState.h"

namespace DailyRewards {
namespace {

constexpr double kLowestFactor = 1.1;
constexpr double kFactorPerLevel = 0.04;
constexpr double kFactorPerFriend = 0.02;
constexpr double kForecastPerFriend = 0.01;

double factorOfFriends(double perFriend) {
    return friend_count <= 0 ? 1 : kLowestFactor + perFriend * friend_count;
}

int raisedAmount(int day, double factor) {
    return saturatedInt(dailyBonusBaseAmounts.at(day) * levelFactor() * factor);
}

bool isReady(int day) {
    return BonusCalendar::stateOf(day) == BonusCalendar::DayState::Ready;
}

}  // namespace

double levelFactor() {
    return kLowestFactor + kFactorPerLevel * _cData->stageCount;
}

double friendsFactor() {
    return factorOfFriends(kFactorPerFriend);
}

int reward(int day) {
    return raisedAmount(day, friendsFactor());
}

double forecast(int day) {
    return static_cast<double>(raisedAmount(day, factorOfFriends(kForecastPerFriend))) + BonusCalendar::giftOf(day);
}

bool collect(int day) {
    if (!isReady(day)) return false;
    BonusCalendar::markCollected(day);
    gainCredits(reward(day), kStatDailyBonuses);
    gainCredits(BonusCalendar::giftOf(day));
    saveLastDictionary();
    return true;
}

void collectLeftovers() {
    if (!BonusCalendar::anyDayReady()) return;
    for (int day = 0; day < kCalendarDays; ++day) {
        if (!isReady(day)) continue;
        BonusCalendar::markCollected(day);
        _cData->z_value += raisedAmount(day, kLowestFactor);
    }
    saveLastDictionary();
}

}  // namespace DailyRewards
