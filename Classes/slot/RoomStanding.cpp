/*
 * Ranks the player among the room's seats, plays spins for computer seats and turns both kinds of
 * standing into `updatePlayers` requests. The seats come from the shared `pInfo`, of which only
 * the first `pCount` entries count. Both uploads go through one builder, and the requests are
 * returned to the caller, not sent here.
 */
#include "slot/RoomStanding.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "core/Tables.h"
#include "world/Roster.h"

namespace {

constexpr int kFullLevel = 100;

Request uploadOf(const PLAYER_INFO& seat, int xpPercent, int levelUp) {
    return Request::toServer("updatePlayers")
        .with("userId", seat.id)
        .with("roomId", roomId)
        .with("level", seat.level)
        .with("credit", seat.credit)
        .with("xp", xpPercent)
        .with("levelUp", gameMode == TourneyMode::Casual ? 0 : levelUp)
        .with("score", seat.score);
}

/// Three spins in ten win the stake, five win half of it and two lose it.
int drawSeatMateResult(int stake) {
    // Half a stake is an integer division, so a stake of 5 pays 2.
    const int draw = randomBelow(10);
    return draw < 3 ? stake : draw < 8 ? stake / 2 : -stake;
}

}  // namespace

std::optional<int> findOwnSeat() {
    for (int seat = 0; seat < pCount; ++seat) {
        if (pInfo[seat].id == facebookId) return seat;
    }
    return std::nullopt;
}

int ownRoomPlace() {
    const auto own = findOwnSeat();
    if (!own) return 0;
    // Only strictly higher scores count, so equal scores share a place: 50, 50 and 20 rank 1, 1
    // and 3.
    const auto isAhead = [&](const PLAYER_INFO& seat) { return seat.score > pInfo[*own].score; };
    return 1 + static_cast<int>(std::count_if(pInfo.begin(), pInfo.begin() + pCount, isAhead));
}

bool ownsRoom() {
    return ownerId == facebookId;
}

Request standingUpload(int levelUp) {
    PLAYER_INFO own;
    own.id = facebookId;
    own.level = playerLevel();
    own.credit = saturatedInt(_cData->z_value);
    own.score = score;
    return uploadOf(own, Roster::wholeLevelPercent(), levelUp)
        .with("levelupScore", levelupScore)
        .with("bigwinScore", bigwinScore)
        .with("maxwinScore", maxwinScore)
        .with("creditScore", creditScore);
}

std::optional<Request> playSeatMate(PLAYER_INFO& seat) {
    const int stake = levelMinBets[seat.level];
    // A loss never exceeds the stake, so this check also keeps the credit from going below zero.
    if (!seat.isComputer() || seat.credit < stake) return std::nullopt;

    const int result = drawSeatMateResult(stake);
    addSaturated(seat.credit, result);
    addSaturated(seat.score, result);

    int xp = saturatedInt(seat.xp);
    if (randomBelow(10) == 0) addSaturated(xp, randomBelow(9));
    addSaturated(xp, stake * 0.5);
    const bool levelUp = xp >= kFullLevel;
    if (levelUp) {
        addSaturated(seat.level, 1);
        // One level at most per spin, and the surplus stays: 90 plus 20 leaves 10.
        xp -= kFullLevel;
    }
    seat.xp = static_cast<float>(xp);
    return uploadOf(seat, xp, levelUp).with("big_win_count", 0);
}
