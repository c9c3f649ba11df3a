#pragma once

#include <array>

#include "core/Symbols.h"
#include "tests/support/Journey.h"

class GameControllerView;

/// A journey at a slot machine whose reels each hold one symbol, so that every spin has a known outcome.
///
/// Every line then reads the same: a win is the bet times `kPays` of its length, however many lines are played.
/// Below a free-spin, bonus or jackpot symbol its reel shows orbs.
class SlotJourney : public Journey {
protected:
    using Reels = std::array<int, kReelCount>;

    // None of these has a scatter pair in it by chance, at any location.
    static constexpr Reels kLoss{0, 1, 2, 0, 1};
    static constexpr Reels kThreeOfAKind{0, 0, 0, 1, 2};
    static constexpr Reels kFiveOfAKind{0, 0, 0, 0, 0};
    static constexpr Reels kFreeSpins{kPlaySymbolFreeSpin, 0, kPlaySymbolFreeSpin, 1, kPlaySymbolFreeSpin};
    static constexpr Reels kBonusGame{kPlaySymbolBonus, 0, kPlaySymbolBonus, 1, kPlaySymbolBonus};
    static constexpr Reels kJackpot{kPlaySymbolJackpot, 0, kPlaySymbolJackpot, 1, kPlaySymbolJackpot};

    /// In bets, by the number of symbols.
    using Pays = std::array<double, kReelCount + 1>;
    static constexpr Pays kPays{0, 0, 0, 3, 10, 50};
    static constexpr Pays kFreeSpinFactors{0, 0, 0, 1, 2, 3};
    static constexpr Pays kFeaturePays{0, 0, 0, 20, 40, 80};  ///< The base of the bonus game and of the jackpot.

    /// The player that `openMap` makes: far from the next level, and past a new player's scripted spins.
    static constexpr double kCredits = 10000;
    static constexpr int kLevelIndex = 10;

    SlotJourney();

    /// What every location's reels hold from the next entry on.
    void useReels(const Reels& reels);
    /// Starts the game for a player with every location and no tutorial. `state` is laid over the saved state.
    void openMap(const engine::ValueMap& state = {});
    /// The same, and enters a machine with these reels.
    void sitDown(const Reels& reels, int location = 0, int mode = 0, const engine::ValueMap& state = {});
    /// Enters a location in the running game and waits until its machine is ready.
    void enterMachine(int location = 0, int mode = 0);

    /// Taps the spin button.
    void spin();
    /// Waits until the run is over and booked. A feature that waits for a tap never ends by itself.
    void waitForRest(double atMostSeconds = 120);
    void spinToEnd();

    static GameControllerView& machine();
    static double bet();
    /// Whether a visible label has just this text.
    static bool showsExactly(std::string_view text);
};
