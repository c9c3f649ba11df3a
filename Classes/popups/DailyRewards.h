#pragma once

#include "core/BonusCalendar.h"

/// What the days of the bonus calendar are worth, and paying them. A day is given by its index, 0 for the first.
/// Paying marks the day and saves the game in the same step, so no day is paid twice and no payment is lost.
namespace DailyRewards {

/// Every fifth day shows an orb in place of its amount. It pays coins like any other.
constexpr bool isOrbDay(int day) {
    return day % 5 == 4;
}

double levelFactor();
double friendsFactor();

/// The day's base amount raised by the two factors, without friends' gifts.
int reward(int day);
/// What the day pays at the present level and friends, whichever way it is taken: its reward and its gifts. Every
/// card that is still to be collected shows it.
double amountOf(int day);
/// What a collected day was paid and why; a day collected before payments were kept is priced as of now.
BonusCalendar::Payment paymentOf(int day);

/// Pays a ready day and its gifts. False, and nothing happens, when the day is not ready.
bool collect(int day);
/// Pays the days that the player leaves behind ready, each as a tap on it would have.
void collectLeftovers();

}  // namespace DailyRewards
