/*
 * Holds the rooms by number and moves them along on one clock that `setTime` feeds. Rooms are
 * brought up to date when they are swept, looked up or searched for a person to remove, and each
 * of these goes through `advance`, which notices the step into `Final` and has the result
 * recorded.
 */
#include "server/rooms/Lobby.h"

#include <algorithm>

namespace server {

namespace {

constexpr double kSweepSeconds = 1;

}  // namespace

Lobby::Lobby(const TourneyTimes& times, std::uint64_t seed, Registry registry)
    : times_(times), random_(seed), registry_(std::move(registry)) {}

void Lobby::setTime(double clockSeconds) {
    // The first reading adds nothing. Readings of 100, 90 and 95 add 0, 0 and 5 seconds.
    now_ += std::max(0.0, clockSeconds - lastReading_.value_or(clockSeconds));
    lastReading_ = clockSeconds;
    if (now_ - sweptAt_ < kSweepSeconds) return;

    sweptAt_ = now_;
    for (auto& [id, room] : rooms_) advance(room);
    std::erase_if(rooms_, [](const auto& entry) { return entry.second.isDeserted(); });
}

Room& Lobby::enter(const Player& person, GameMode mode) {
    // This also brings every room up to date, so that `welcomes` below judges current stages.
    leaveAll(person.id);
    for (auto& [id, room] : rooms_) {
        if (room.welcomes(mode, person.standing.level)) {
            room.seat(person);
            return room;
        }
    }
    const int id = registry_.newRoomId();
    return rooms_.try_emplace(id, id, mode, person, times_, random_(), now_).first->second;
}

Room* Lobby::find(int roomId) {
    const auto entry = rooms_.find(roomId);
    if (entry == rooms_.end()) return nullptr;
    advance(entry->second);
    return entry->second.isDeserted() ? nullptr : &entry->second;
}

void Lobby::rename(const std::string& oldId, const std::string& newId, const std::string& name) {
    const auto seated = std::ranges::find_if(rooms_, [&](const auto& entry) { return entry.second.isSeated(oldId); });
    if (seated == rooms_.end()) return;
    // The new identifier may hold a seat of its own, which is given up first so that one person
    // does not end up with two.
    if (newId != oldId) leaveAll(newId);
    seated->second.rename(oldId, newId, name);
}

void Lobby::advance(Room& room) {
    if (room.isDeserted()) return;
    const bool wasFinal = room.stage() == Room::Stage::Final;
    room.advance(now_);
    if (!wasFinal && room.stage() == Room::Stage::Final) registry_.recordResult(room);
}

void Lobby::leaveAll(const std::string& personId) {
    for (auto& [id, room] : rooms_) {
        advance(room);
        room.leave(personId);
    }
}

}  // namespace server
