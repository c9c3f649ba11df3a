#pragma once

#include <cstdint>
#include <string>

#include "SimulatedMachine.h"

/// One location's figures over many spins.
struct Odds {
    int location = 0;     ///< Counted from 1, like the lists' files.
    SpinPayout returned;  ///< For each credit bet; `credited` is the return to player.
    double hitRate = 0;
    double sigma = 0;  ///< The standard deviation of a spin's win, in bets.
    double topWin = 0;
    // Spins from one to the next; 0 for a feature that never came.
    double freeSpinsEvery = 0;
    double bonusEvery = 0;
    double jackpotEvery = 0;
    double spinsPerSecond = 0;  ///< Of processor time.
};

/// The folder of the shipped lists.
std::string shippedListsFolder();

/// Points the engine's files at the game configuration and reads the list of a location, counted from 0.
engine::ValueMap readLocationList(const std::string& folder, int location);

Odds measureOdds(int location, const engine::ValueMap& list, std::int64_t spins, std::uint32_t seed);
