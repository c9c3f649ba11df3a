/*
 * Prices the calendar's days from the base table, the player's level and the number of friends,
 * and pays them. A single tap and the sweep on closing go through the same pay step, which marks
 * the day so that it no longer counts as ready. Each path saves after paying.
 */
#include "popups/DailyRewards.h"

#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/SavedState.h"

namespace DailyRewards {
namespace {

constexpr double kLowestFactor = 1.1;
constexpr double kFactorPerLevel = 0.04;
constexpr double kFactorPerFriend = 0.02;

bool isReady(int day) {
    return BonusCalendar::stateOf(day) == BonusCalendar::DayState::Ready;
}

BonusCalendar::Payment presentPayment(int day) {
    return {amountOf(day), levelFactor(), friendsFactor()};
}

/// Marks the day, pays it and keeps what it paid, all in the one step.
void pay(int day) {
    // Taken before anything changes and then stored, so the collected card keeps these figures
    // when the level or friends change later.
    const BonusCalendar::Payment paid = presentPayment(day);
    BonusCalendar::markCollected(day);
    BonusCalendar::notePayment(day, paid);
    gainCredits(reward(day), kStatDailyBonuses);
    gainCredits(BonusCalendar::giftOf(day));
}

}  // namespace

double levelFactor() {
    return kLowestFactor + kFactorPerLevel * _cData->stageCount;
}

double friendsFactor() {
    // No friends means no bonus at all, while the first one brings 1.12 and five bring 1.2.
    return friend_count <= 0 ? 1 : kLowestFactor + kFactorPerFriend * friend_count;
}

int reward(int day) {
    return saturatedInt(dailyBonusBaseAmounts.at(day) * levelFactor() * friendsFactor());
}

double amountOf(int day) {
    // Widened before the addition, so that a reward near the top of int cannot overflow when the
    // gifts are added.
    return static_cast<double>(reward(day)) + BonusCalendar::giftOf(day);
}

BonusCalendar::Payment paymentOf(int day) {
    return BonusCalendar::paymentOf(day).value_or(presentPayment(day));
}

bool collect(int day) {
    if (!isReady(day)) return false;
    pay(day);
    saveLastDictionary();
    return true;
}

void collectLeftovers() {
    if (!BonusCalendar::anyDayReady()) return;
    for (int day = 0; day < kCalendarDays; ++day) {
        if (isReady(day)) pay(day);
    }
    saveLastDictionary();
}

}  // namespace DailyRewards
