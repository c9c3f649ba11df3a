// The requests on the way into a room and inside it.

#include <algorithm>
#include <cmath>

#include "protocol/Names.h"
#include "server/api/GameApi.h"

namespace server {

namespace {

constexpr size_t kMaxCountryBytes = 16;

// The values of "flag", which each request gives its own meaning.
constexpr int kRoomFilling = 1;
constexpr int kRoomReady = 2;
constexpr int kNoClock = 1;
constexpr int kClockRunning = 2;
constexpr int kClockStopped = 3;
constexpr int kCountingDown = 1;
constexpr int kResultFinal = 2;

/// The games simulate seat-mates without bounding their level or progress, so those are clamped, not refused.
int levelOf(const Query& query) {
    return std::clamp(query.integer("level", 0), 1, kMaxLevel);
}

Standing standingOf(const Query& query) {
    return {.level = levelOf(query),
            .credit = query.integer("credit"),
            .xp = std::clamp(query.integer("xp"), 0, 100),
            .score = query.integer("score")};
}

/// Polls come a second apart; rounding keeps a little jitter from showing a number twice and skipping the next.
int shownSeconds(double seconds) {
    return static_cast<int>(std::lround(seconds));
}

Answer withRoster(int flag, const Room& room) {
    Answer answer = Answer::flag(flag);
    answer.add("roomId", room.id())
        .add("game_mode", static_cast<int>(room.mode()))
        .add("ownerId", room.ownerId())
        .add("playerCount", countOf(room.seats()));
    for (const Seat& seat : room.seats()) {
        const Player& player = seat.player;
        answer.nextItem()
            .addToItem("name", player.name)
            .addToItem("id", player.id)
            .addToItem("xp", player.standing.xp)
            .addToItem("level", player.standing.level)
            .addToItem("credit", player.standing.credit)
            .addToItem("isCpu", player.kind)
            .addToItem("score", player.standing.score);
    }
    return answer;
}

Answer chatOf(const Room& room) {
    Answer answer = Answer::flag(kDone).add("count", countOf(room.chat()));
    for (const ChatLine& line : room.chat()) {
        answer.nextItem()
            .addToItem("chatId", line.number)
            .addToItem("content", line.content)
            .addToItem("userId", line.senderId);
    }
    return answer;
}

}  // namespace

Answer GameApi::createUser(const Query& query) {
    Player person{.id = query.personId("username"),
                  .name = query.name("name"),
                  .kind = query.integer("fb_status", 0, 1) == 1 ? kKindSocial : kKindGuest,
                  .standing = standingOf(query)};
    if (person.name.empty()) person.name = person.id;
    records_.registerPerson(person, query.text("country", kMaxCountryBytes));
    return Answer::flag(kDone).add("friend", countOf(records_.friendsOf(person.id)));
}

Answer GameApi::findRoom(const Query& query) {
    const auto mode = static_cast<GameMode>(query.integer("gameMode", 0, static_cast<int>(GameMode::Credits)));
    std::optional<Player> person = records_.person(query.personId("id"));
    if (!person) throw Refused{};
    person->standing.level = levelOf(query);

    const Room& room = lobby_.enter(*person, mode);
    if (mode == GameMode::Casual) return withRoster(kRoomReady, room);
    // Even the one who takes the last seat is told to wait: only this answer makes the game zero its scores.
    return Answer::flag(kRoomFilling).add("roomId", room.id()).add("game_mode", static_cast<int>(mode));
}

Answer GameApi::waitPlayers(const Query& query) {
    query.integer("world", 0);
    const Room& room = ownRoomOf(query);
    return room.stage() == Room::Stage::Filling ? Answer::flag(kRoomFilling) : withRoster(kRoomReady, room);
}

Answer GameApi::gameTimer(const Query& query) {
    Room& room = roomOf(query);
    if (room.stage() == Room::Stage::Filling) throw Refused{};
    room.notePoll();
    switch (room.stage()) {
        case Room::Stage::Open: return withRoster(kNoClock, room);
        case Room::Stage::Running:
            return withRoster(kClockRunning, room).add("time", shownSeconds(room.secondsToLock()));
        default: return withRoster(kClockStopped, room).add("rank", room.rankCode());
    }
}

Answer GameApi::updatePlayers(const Query& query) {
    const std::string& id = query.playerId("userId");
    const Standing standing = standingOf(query);
    const bool levelledUp = query.integer("levelUp", 0, 1) == 1;

    bool accepted = false;
    if (query.has("big_win_count")) {
        query.integer("big_win_count");
        accepted = roomOf(query).reportSeatMate(id, standing);
    } else {
        // "score" already holds whichever of these the room's mode ranks by.
        for (const char* part : {"levelupScore", "bigwinScore", "maxwinScore", "creditScore"}) query.integer(part);
        accepted = roomOf(query).report(id, standing, levelledUp);
    }
    if (!accepted) throw Refused{};
    return Answer::flag(kDone);
}

Answer GameApi::continueGame(const Query& query) {
    const Room& room = ownRoomOf(query);
    switch (room.stage()) {
        case Room::Stage::Running:
        case Room::Stage::Countdown:
            return withRoster(kCountingDown, room).add("time", shownSeconds(room.secondsToFinal()));
        case Room::Stage::Final: return withRoster(kResultFinal, room).add("rank", room.rankCode());
        default: throw Refused{};
    }
}

Answer GameApi::logOut(const Query& query) {
    ownRoomOf(query).leave(query.personId("userId"));
    return Answer::flag(kDone);
}

Answer GameApi::getChat(const Query& query) {
    return chatOf(roomOf(query));
}

Answer GameApi::addChat(const Query& query) {
    const std::string& content = query.text("content", protocol::kMostMessageBytes);
    Room& room = roomOf(query);
    if (content.empty() || !room.say(query.personId("userId"), content)) throw Refused{};
    return chatOf(room);
}

}  // namespace server
