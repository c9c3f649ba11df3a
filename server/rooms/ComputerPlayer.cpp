#include "server/rooms/ComputerPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace server {

namespace {

/// By portrait.
constexpr std::array<const char*, ComputerPlayer::kPortraits> kNames = {
    "Leilani", "Marco", "Imani", "Kenji", "Sofia", "Big Tom",  "Priya", "Omar",
    "Greta",   "Diego", "Mei",   "Kwame", "Rosa",  "Old Finn", "Nadia", "Tavita"};

struct BetAtLevel {
    int level;
    double bet;
};

/// An outline of how the game's highest bet grows.
constexpr std::array<BetAtLevel, 8> kHighestBets = {
    {{1, 10}, {5, 100}, {9, 500}, {21, 2000}, {33, 5000}, {51, 30'000}, {91, 120'000}, {kMaxLevel, 540'000}}};

struct WinClass {
    double chance;
    double leastMultiple;
    double mostMultiple;
};

/// Wins on about a third of the spins and returns about 95 %, like the machines.
constexpr std::array<WinClass, 4> kWins = {{{0.24, 0.2, 2}, {0.075, 2, 5}, {0.03, 5, 12}, {0.008, 12, 30}}};

constexpr double kOrbChance = 1.0 / 3;
constexpr double kBigWinMultiple = 5;
constexpr int kLevelSpread = 1;

double highestBet(int level) {
    const auto above = std::find_if(kHighestBets.begin() + 1, kHighestBets.end() - 1,
                                    [level](const BetAtLevel& point) { return point.level >= level; });
    const auto below = above - 1;
    return std::lerp(below->bet, above->bet, static_cast<double>(level - below->level) / (above->level - below->level));
}

}  // namespace

ComputerPlayer::ComputerPlayer(int portrait, int level, std::uint64_t seed) : random_(seed) {
    const int offset = static_cast<int>(std::floor(uniform(-kLevelSpread, kLevelSpread + 1)));
    const int ownLevel = std::clamp(level + offset, 1, kMaxLevel);
    // The bet follows the level of the room, so that the credits tourney is an even contest.
    bet_ = static_cast<int>(highestBet(level) * uniform(0.4, 1));
    // Auto spin takes about 4.5 seconds a spin, and features and pop-ups cost a person some more.
    secondsPerSpin_ = uniform(4.2, 7);
    nextSpinAt_ = secondsPerSpin_;
    identity_ = {.id = std::string(kIdPrefix) + std::to_string(portrait),
                 .name = kNames.at(portrait - 1),
                 .kind = portrait,
                 .standing = {.level = ownLevel,
                              .credit = static_cast<int>(bet_ * uniform(80, 300)),
                              .xp = static_cast<int>(uniform(0, 60))}};
}

double ComputerPlayer::playUntil(double seconds, GameMode mode, Standing& standing) {
    for (; nextSpinAt_ <= seconds; nextSpinAt_ += secondsPerSpin_ * uniform(0.7, 1.3)) {
        const int before = standing.score;
        spin(mode, standing);
        if (standing.score > before) scoredAt_ = nextSpinAt_;
    }
    return scoredAt_;
}

double ComputerPlayer::uniform(double from, double to) {
    return std::uniform_real_distribution(from, to)(random_);
}

double ComputerPlayer::drawWinMultiple() {
    double draw = uniform();
    for (const WinClass& win : kWins) {
        draw -= win.chance;
        if (draw < 0) return uniform(win.leastMultiple, win.mostMultiple);
    }
    return 0;
}

void ComputerPlayer::spin(GameMode mode, Standing& standing) {
    const double multiple = drawWinMultiple();
    const int win = static_cast<int>(multiple * bet_);
    const int orbs = uniform() < kOrbChance ? 1 : 0;

    standing.credit = std::max(0, standing.credit - bet_) + win;
    // It stops short of a level-up, which would look like a reason for the tourney to end.
    standing.xp = std::min(99, standing.xp + orbs);
    switch (mode) {
        case GameMode::Orbs: standing.score += orbs; break;
        case GameMode::MaxWin: standing.score = std::max(standing.score, static_cast<int>(multiple)); break;
        case GameMode::BigWins: standing.score += multiple >= kBigWinMultiple; break;
        case GameMode::Credits: standing.score += win; break;
        case GameMode::Casual: break;
    }
}

}  // namespace server
