#pragma once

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
/// What a coming day promises: friends count half, and the gifts received so far are included.
double forecast(int day);

/// Pays a ready day and its gifts. False, and nothing happens, when the day is not ready.
bool collect(int day);
/// Pays the days that the player leaves behind ready. Friends count for nothing here: a fixed factor stands in for
/// theirs, and their gifts come only with a tap.
void collectLeftovers();

}  // namespace DailyRewards
