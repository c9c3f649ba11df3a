#pragma once

#include <functional>
#include <string_view>

#include "tools/drive/Driver.h"

/// Finds the way on from wherever the game is, by touch alone: collects what is offered, closes what is in the way,
/// plays features to their end and buys coins when there are none. Throws when that leads nowhere.
class SensiblePlayer {
public:
    explicit SensiblePlayer(drive::Driver& driver) : game(driver) {}

    /// Until the map stands with nothing over it.
    void goToMap();
    /// Until a machine is at rest, with nothing over it.
    void goToMachine();
    /// Gets to a machine and starts a spin.
    void spin();
    /// Takes the double-up that is on offer, if any, and picks this often before collecting.
    void gamble(int picks);

private:
    /// Clears the way and calls `advance` in turn, until that reports the goal as reached.
    void pursue(std::string_view goal, const std::function<bool()>& advance);
    /// Taps one thing that asks for an answer; false when there is none.
    bool clearTheWay();
    bool approachMachine();
    bool tap(std::string_view button);
    void buyCoins();

    drive::Driver& game;
};
