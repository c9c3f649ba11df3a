/*
 * Finds a request's handler by name and runs it under one lock, with the lobby's time set first.
 * The handler's `Answer` becomes the reply, and a `Refused` from it becomes an answer whose
 * outcome is 0. The lobby reaches the records through two callbacks, one for new room numbers and
 * one for the results of a tourney.
 */
#include "server/api/GameApi.h"

#include <algorithm>

namespace server {

struct GameApi::Route {
    std::string_view name;
    Answer (GameApi::*handler)(const Query&);
    /// The key that a refusal sets to 0.
    const char* outcomeKey = "flag";
};

// The callbacks capture `this` and use `records_`, which is declared before `lobby_` and so is
// built earlier and destroyed later.
GameApi::GameApi(const std::filesystem::path& dataDir, std::function<double()> clock, const TourneyTimes& times,
                 std::uint64_t seed)
    : clock_(std::move(clock)),
      records_(dataDir),
      lobby_(times, seed,
             {.newRoomId = [this] { return records_.newRoomId(); },
              .recordResult = [this](const Room& room) { recordResult(room); }}) {}

std::optional<GameApi::Reply> GameApi::handle(std::string_view name, const Query& query) {
    const Route* const route = routeNamed(name);
    if (!route) return std::nullopt;

    const std::lock_guard lock(mutex_);
    // The clock is read under the lock, so a request that had to queue gets the time at which it
    // runs, not the time at which it came.
    lobby_.setTime(clock_());
    try {
        const Answer answer = (this->*route->handler)(query);
        // Judged after the handler has run, so a room that it has just seen leave the filling
        // stage is answered without delay.
        const bool stillWaiting =
            route->handler == &GameApi::waitPlayers && roomOf(query).stage() == Room::Stage::Filling;
        return Reply{answer.json(), stillWaiting};
    } catch (const Refused&) {
        // A refused `getRank` gives `{"count":0}`, a refused `logOut` `{"flag":0}`. Other
        // exceptions pass through to the caller.
        return Reply{Answer().add(route->outcomeKey, 0).json()};
    }
}

// The table is static, so the returned pointer stays valid. A name must match exactly, including
// case; null means there is no such request.
const GameApi::Route* GameApi::routeNamed(std::string_view name) {
    static constexpr Route kRoutes[] = {
        {"createUser", &GameApi::createUser},
        {"findRoom", &GameApi::findRoom},
        {"waitPlayers", &GameApi::waitPlayers},
        {"gameTimer", &GameApi::gameTimer},
        {"updatePlayers", &GameApi::updatePlayers},
        {"continueGame", &GameApi::continueGame},
        {"logOut", &GameApi::logOut},
        {"getChat", &GameApi::getChat},
        {"addChat", &GameApi::addChat},
        {"getRank", &GameApi::getRank, "count"},
        {"findFriend", &GameApi::findFriend},
        {"getFriendInfo", &GameApi::getFriendInfo},
        {"inviteFriend", &GameApi::inviteFriend},
        {"checkGift", &GameApi::checkGift},
        {"sendGift", &GameApi::sendGift},
        {"getGift", &GameApi::getGift},
        {"getGiftCount", &GameApi::getGiftCount},
        {"checkBank", &GameApi::checkBank, "result"},
        {"updateWithFacebook", &GameApi::updateWithFacebook},
        {"updatePlayerWithFacebook", &GameApi::updatePlayerWithFacebook},
    };
    const Route* const route = std::ranges::find(kRoutes, name, &Route::name);
    return route == std::end(kRoutes) ? nullptr : route;
}

Room& GameApi::roomOf(const Query& query) {
    Room* const room = lobby_.find(query.integer("roomId"));
    if (!room) throw Refused{};
    return *room;
}

Room& GameApi::ownRoomOf(const Query& query) {
    Room& room = roomOf(query);
    // `personId` also refuses a computer player's identifier, so no request can act for one.
    if (!room.hearFrom(query.personId("userId"))) throw Refused{};
    return room;
}

void GameApi::recordResult(const Room& room) {
    std::vector<TourneyScore> scores;
    for (const Seat& seat : room.seats()) {
        // Free seats are left out, since their player data stands for nobody.
        if (seat.occupied) scores.push_back({seat.player.id, seat.entryLevel, seat.player.standing.score});
    }
    records_.recordTourney(room.mode(), scores);
}

}  // namespace server
