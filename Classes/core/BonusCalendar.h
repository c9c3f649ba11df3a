#pragma once

#include <optional>

#include "core/Tables.h"

/// The daily-bonus calendar as the store keeps it: a cycle of `kCalendarDays` days of twenty hours each, which
/// starts over when the player leaves a whole day out. Days are given by their index, 0 for the first.
namespace BonusCalendar {

inline constexpr int kDaySeconds = 72000;

enum class DayState : int { Locked = 0, Ready = 1, Collected = 2 };

/// Brings the calendar up to the present: makes a day that has begun ready, or starts the cycle over.
void advance();
/// Starts a new cycle with its first day ready.
void restart();

/// The index of the present day. It is never negative, and `kCalendarDays` or more once the cycle has run out.
int today();
/// The seconds until the present day ends; 0 or less when `advance` is due.
int secondsLeft();

DayState stateOf(int day);
void markCollected(int day);
bool anyDayReady();

/// What a collected day paid, and the factors it was paid with, so that its card tells the same later.
struct Payment {
    double amount = 0;
    double levelFactor = 0;
    double friendsFactor = 0;
};
void notePayment(int day, const Payment& paid);
/// Nothing for a day that is not collected, or that was collected before payments were kept.
std::optional<Payment> paymentOf(int day);

/// The coins that friends' gifts have added to a day.
int giftOf(int day);
/// Raises tomorrow's bonus by a friend's gift.
void addGiftForTomorrow(int coins);

}  // namespace BonusCalendar
