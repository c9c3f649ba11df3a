/*
 * Keeps the whole calendar in the store, with no state in memory. Two times steer it: the start of
 * the cycle, from which the day's index is computed, and the end of the present day, which tells
 * `advance` when to act. States, gifts and payments lie under keys numbered by day.
 */
#include "core/BonusCalendar.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"
#include "engine/app/Clock.h"
#include "engine/store/Store.h"

using engine::store;

namespace BonusCalendar {
namespace {

constexpr const char* kCycleStartKey = "start_day";
constexpr const char* kDayEndKey = "last_day";

// The state keys count from 1 and the gift keys from 0.
std::string stateKey(int day) {
    // Adding in `long long` keeps the largest `int` from overflowing.
    return "day_bonus" + std::to_string(day + 1LL);
}

std::string giftKey(int day) {
    return "gift_daily_bonus_" + std::to_string(day);
}

// A payment is kept under the state key's number.
std::string paidKey(int day) {
    return "day_paid" + std::to_string(day + 1LL);
}

std::string levelFactorKey(int day) {
    return "day_level_factor" + std::to_string(day + 1LL);
}

std::string friendsFactorKey(int day) {
    return "day_friends_factor" + std::to_string(day + 1LL);
}

void setState(int day, DayState state) {
    store().setInt(stateKey(day), static_cast<int>(state));
}

/// From now to a stored time; in doubles, which no stored value can overflow.
double secondsUntil(const char* key) {
    return store().getDouble(key) - static_cast<double>(engine::clock().seconds());
}

void beginCycle() {
    store().setInt(kCycleStartKey, engine::clock().seconds());
    store().setInt(kDayEndKey, engine::clock().seconds() + kDaySeconds);
    setState(0, DayState::Ready);
}

}  // namespace

void advance() {
    // No day end has been stored yet, so this is the first cycle.
    if (store().getInt64(kDayEndKey) == 0) return beginCycle();
    if (secondsLeft() > 0) return;
    // A full day has passed since the last one ended, so that day was missed.
    if (secondsLeft() <= -kDaySeconds) return restart();
    // The new end is counted from the old one, not from now, so days stay whole multiples of 72000
    // seconds from the cycle's start and agree with `today`. A player who comes 1000 seconds late
    // has 71000 left.
    store().setInt(kDayEndKey, store().getInt64(kDayEndKey) + kDaySeconds);
    setState(today(), DayState::Ready);
}

void restart() {
    for (int day = 0; day < kCalendarDays; ++day) {
        setState(day, DayState::Locked);
        store().setInt(giftKey(day), 0);
        for (const std::string& key : {paidKey(day), levelFactorKey(day), friendsFactorKey(day)}) {
            store().set(key, engine::Value());
        }
    }
    // Must follow the loop, which locks the first day too.
    beginCycle();
}

int today() {
    // 144000 seconds after the start give day 2. A clock set back before the start gives 0, and
    // the upper limit leaves room for the `today() + 1` of the gifts.
    return std::clamp(saturatedInt(-secondsUntil(kCycleStartKey) / kDaySeconds), 0, INT_MAX - 1);
}

int secondsLeft() {
    return saturatedInt(secondsUntil(kDayEndKey));
}

DayState stateOf(int day) {
    const auto state = static_cast<DayState>(store().getInt(stateKey(day)));
    // Any other stored number counts as locked.
    return state == DayState::Ready || state == DayState::Collected ? state : DayState::Locked;
}

void markCollected(int day) {
    setState(day, DayState::Collected);
}

bool anyDayReady() {
    // A ready state stored beyond the last calendar day is not seen here.
    for (int day = 0; day < kCalendarDays; ++day) {
        if (stateOf(day) == DayState::Ready) return true;
    }
    return false;
}

void notePayment(int day, const Payment& paid) {
    store().setDouble(paidKey(day), paid.amount);
    store().setDouble(levelFactorKey(day), paid.levelFactor);
    store().setDouble(friendsFactorKey(day), paid.friendsFactor);
}

std::optional<Payment> paymentOf(int day) {
    if (stateOf(day) != DayState::Collected || !store().has(paidKey(day))) return std::nullopt;
    const Payment paid{store().getDouble(paidKey(day)), store().getDouble(levelFactorKey(day)),
                       store().getDouble(friendsFactorKey(day))};
    // A store that was tampered with shows what the day pays today.
    const auto isSound = [](double value) { return std::isfinite(value) && value >= 0; };
    if (!isSound(paid.amount) || !isSound(paid.levelFactor) || !isSound(paid.friendsFactor)) return std::nullopt;
    return paid;
}

int giftOf(int day) {
    return std::max(store().getInt(giftKey(day)), 0);
}

void addGiftForTomorrow(int coins) {
    // Gifts add up: 50 coins on top of a stored 100 make 150.
    int gift = giftOf(today() + 1);
    addSaturated(gift, coins);
    store().setInt(giftKey(today() + 1), gift);
}

}  // namespace BonusCalendar
