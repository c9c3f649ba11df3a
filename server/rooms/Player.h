#pragma once

#include <string>

namespace server {

constexpr int kMaxLevel = 200;

/// The values are those of the protocol.
enum class GameMode { Casual = 0, Orbs = 1, MaxWin = 2, BigWins = 3, Credits = 4 };

/// The protocol's "isCpu": 0 and 17 are people, and the numbers between choose a computer player's portrait.
constexpr int kKindSocial = 0;
constexpr int kKindGuest = 17;

/// What a seat badge shows of a player's progress.
struct Standing {
    int level = 1;
    int credit = 0;
    /// Percent of the way to the next level.
    int xp = 0;
    int score = 0;
};

/// A person or a computer player, as the others in a room see them.
struct Player {
    std::string id;
    std::string name;
    int kind = kKindGuest;
    Standing standing;

    bool isComputer() const { return kind != kKindSocial && kind != kKindGuest; }
};

}  // namespace server
