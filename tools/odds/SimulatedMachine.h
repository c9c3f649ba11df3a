#pragma once

#include <cstdint>
#include <random>

#include "slot/SlotMachine.h"

/// What one whole spin paid, in credits, by source.
struct SpinPayout {
    double lines = 0;
    double moneyPot = 0;
    double freeSpins = 0;
    double bonus = 0;
    double jackpot = 0;
    /// How much the credits grew, the bet aside.
    double credited = 0;
};

/// A player who spins without a screen: it takes the shipping rules through whole spins in the slot scene's order,
/// with all lines on. It starts a new game in the game-state record and takes over the engine's clock.
class SimulatedMachine final : public SlotMachine {
public:
    static constexpr double kBet = 100;

    /// Throws `std::runtime_error` when the list does not load.
    SimulatedMachine(int location, const engine::ValueMap& list, std::uint32_t seed);

    /// Plays one spin with everything it starts. Level rewards, the savings bank and the gamble are left out.
    SpinPayout spin();

private:
    void letTimePass();
    void playFreeSpins();
    void showJackpotField(double jackpotWin) override;
    void finalStage() override;

    std::mt19937_64 pauses;
    SpinPayout payout;
};
