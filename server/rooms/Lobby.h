#pragma once

#include <functional>
#include <map>
#include <random>

#include "server/rooms/Room.h"

namespace server {

/// All open rooms. It finds a person a seat, never more than one, and clears away deserted rooms.
/// Rooms live in memory only; what should outlast them goes through `Registry`.
class Lobby {
public:
    struct Registry {
        /// A number that no room has had, so that a game left over from before a restart finds none.
        std::function<int()> newRoomId;
        /// Called once for each tourney, when its result has become final.
        std::function<void(const Room&)> recordResult;
    };

    Lobby(const TourneyTimes& times, std::uint64_t seed, Registry registry);

    /// Tells the lobby the time. Only steps forward count, so a clock that is set back holds no tourney up.
    void setTime(double clockSeconds);

    /// Seats the person, who leaves any former seat. The reference holds until the next `setTime`.
    Room& enter(const Player& person, GameMode mode);
    /// Null when there is no such room. The pointer holds until the next `setTime`.
    Room* find(int roomId);
    /// Carries a person's seat, if any, over to a new identifier.
    void rename(const std::string& oldId, const std::string& newId, const std::string& name);

private:
    void advance(Room& room);
    void leaveAll(const std::string& personId);

    TourneyTimes times_;
    std::mt19937_64 random_;
    Registry registry_;
    std::map<int, Room> rooms_;
    std::optional<double> lastReading_;
    double now_ = 0;
    double sweptAt_ = 0;
};

}  // namespace server
