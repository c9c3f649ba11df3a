#pragma once

#include <functional>
#include <string>

#include "tests/support/SlotJourney.h"

/// A walk through every screen of the game: the map and its windows, a machine with its pay table, a big win and a
/// jackpot, free spins, a new level, a tourney's result, and each location's machine, gamble and bonus game.
///
/// The walk is shared by the benchmark that times each screen and by the tests that read what each screen shows, so
/// that both see the same screens. A subclass says what a row is (timing it, or only playing it) and what to do at
/// each stop along the way, where the screen is settled enough to be looked at.
class ScreensTour : public SlotJourney {
protected:
    /// Plays one named stretch of the walk: the way into a screen and a stay there.
    virtual void row(const std::string& name, const std::function<void()>& play) = 0;
    /// A stop at which the screen is worth a look.
    virtual void look(const std::string& name) = 0;
    /// Whether to stay longer at the screens whose interest lies in their motion, to look at them as they move.
    virtual bool looksAtMotion() const = 0;

    void aroundTheMap();
    void atAMachine();
    void inFreeSpins();
    void atANewLevel();
    void inATourney();
    void inEveryLocation();

    /// Opens a screen with one button, stays a while, and leaves it with another.
    void visit(const std::string& name, const char* open, const char* close);
    void travel(const Reels& reels, int location, int mode = 0);
    void arrive();
};
