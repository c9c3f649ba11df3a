#pragma once

#include <optional>
#include <string>

#include "core/TourneyMode.h"

// What the map pays and what it allows, apart from how it is shown.

/// The coins that the map gives away every two hours.
namespace FreeBonus {

/// A new player's first wait begins when the map is first seen.
void startClock();
/// 0 or less once the bonus is ready.
double secondsLeft();
inline bool isReady() {
    return secondsLeft() <= 0;
}
/// The wait as "01:59:59", or "GET IT!".
std::string timeText();

int amountAt(int levelIndex);
/// Pays a ready bonus and starts the next wait. False, with nothing paid, before then.
bool collect();

}  // namespace FreeBonus

/// The card from the shop that pays once a day for thirty days. The purchase itself pays the first day.
namespace MonthlyCard {

inline constexpr int kDailyCoins = 50000;

/// Starts a card whose first day has just been paid.
void begin();
/// The days that the card still runs, 0 once it has run out; nothing while the player has no card.
std::optional<int> daysLeft();
/// Pays today's coins if they are due, and ends a card that has run out. A missed day is not made up.
bool payToday();

}  // namespace MonthlyCard

/// How far the player is through the level, 0 to 100.
float levelPercent();

/// The level that opens a location, counted from 0.
int unlockLevelOf(int location);

/// A tourney is won by levelling up, so it is closed to beginners and to those who are nearly there already.
bool mayJoinTourney();
/// The kind of tourney that is played at the player's level.
TourneyMode tourneyForLevel();
