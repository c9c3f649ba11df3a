#pragma once

/// How a room is scored. The server knows the modes by these numbers.
enum class TourneyMode : int {
    Casual = 0,
    Orbs = 1,     ///< Orbs collected.
    MaxWin = 2,   ///< The highest win as a multiple of the bet.
    BigWin = 3,   ///< The number of big wins.
    Credits = 4,  ///< Credits won.
};

/// The mode with this number; a number that names none counts as casual play.
constexpr TourneyMode tourneyModeFrom(int number) {
    const bool known = number >= 0 && number <= static_cast<int>(TourneyMode::Credits);
    return known ? static_cast<TourneyMode>(number) : TourneyMode::Casual;
}
