#pragma once

#include <cstdint>
#include <random>
#include <string_view>

#include "server/rooms/Player.h"

namespace server {

/// A made-up rival who spins a rough model of the machines at a person's pace, so that its tourney score grows in
/// the steps and at the rate that a real one does. Its luck depends on its seed alone, never on when it is asked.
class ComputerPlayer {
public:
    /// No person may register an identifier that starts like this.
    static constexpr std::string_view kIdPrefix = "cpu-";
    static constexpr int kPortraits = 16;

    /// `portrait` is 1 to `kPortraits`; the player's own level is drawn near `level`.
    ComputerPlayer(int portrait, int level, std::uint64_t seed);

    /// Who the player is, before the first spin.
    const Player& identity() const { return identity_; }

    /// Plays on until `seconds` into a tourney. Returns when the score last rose, 0 if it never has.
    double playUntil(double seconds, GameMode mode, Standing& standing);

private:
    double uniform(double from = 0, double to = 1);
    double drawWinMultiple();
    void spin(GameMode mode, Standing& standing);

    std::mt19937_64 random_;
    Player identity_;
    int bet_ = 0;
    double secondsPerSpin_ = 0;
    double nextSpinAt_ = 0;
    double scoredAt_ = 0;
};

}  // namespace server
