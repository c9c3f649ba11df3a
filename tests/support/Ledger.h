#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BonusCalendar.h"
#include "tests/support/PriceList.h"
#include "tools/drive/Driver.h"

namespace engine {
class Node;
}

/// A second set of books, kept by looking over the player's shoulder after every tick.
///
/// It works out what is due from the symbols drawn, the amounts that the screens announce and the game's tables, and
/// calls none of the code that pays. Every change of the credits must strike off something that is due, and whatever
/// is due must have been struck off before the next spin and on the map. Otherwise it throws, with its last entries.
class Ledger {
public:
    /// Takes up the books of a game that has just started. After a restart the credits must be what was last saved.
    void open(drive::Driver& driver);
    /// Accepts the credits and the level that a test has just set and saved.
    void takeAsFound();
    void observe();

    /// How often each kind of entry has been paid.
    const std::map<std::string, int>& paid() const { return _paid; }

private:
    struct Due {
        std::string what;
        /// Negative for a bet or a stake.
        double amount = 0;
        /// Read off a screen, which shows whole coins.
        bool isRounded = false;
        /// Forfeited by leaving the machine, and not saved before the run's end.
        bool isOfRun = false;
    };
    struct Run {
        double bet = 0;
        PriceList::Outcome outcome;
        int lineSet = 0;
        /// What the run has won and the game has yet to show.
        bool awaitsJackpot = false, awaitsBonusGame = false, awaitsFreeSpins = false;
    };
    /// What a restart may come back to. The free bonus is forgotten together with its coins.
    struct Savings {
        double credits = 0;
        double freeBonusTime = 0;
    };

    void watchScene();
    void watchReels();
    void beginRun();
    void endRun();
    void watchResults(engine::Node& machine);
    void watchGamble(engine::Node& machine);
    void watchLevel();
    void watchTourney();
    void watchCalendar();
    void watchFreeBonus();
    void watchMonthlyCard();
    void watchStore();

    void owe(Due due);
    void strikeOff();
    void requireAllPaid(std::string_view when);
    void note(std::string entry);
    [[noreturn]] void fail(std::string_view fault) const;

    drive::Driver* _driver = nullptr;
    std::vector<Due> _dues;
    std::vector<Savings> _sinceLastSave;
    std::vector<std::string> _entries;
    std::map<std::string, int> _paid;

    std::optional<PriceList> _prices;
    std::optional<Run> _run;
    /// What the last run paid, until it has been gambled.
    double _stakeLimit = 0;
    /// Of the latest gamble.
    double _gambleStake = 0;
    /// The day up to which the monthly card has paid, and the first on which it no longer does.
    std::int64_t _cardPaidUntil = 0, _cardExpires = 0;

    // As they were after the previous tick.
    std::weak_ptr<engine::Node> _scene, _results, _gamble;
    std::string _sceneName;
    double _credits = 0, _freeBonusTime = 0;
    int _spinCount = 0, _levelIndex = 0, _bank = 0;
    std::array<BonusCalendar::DayState, kCalendarDays> _days{};
    bool _tourneyRewardOffered = false;
};
