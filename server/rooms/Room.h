#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "server/TourneyTimes.h"
#include "server/rooms/ComputerPlayer.h"
#include "server/rooms/Player.h"

namespace server {

struct Seat {
    Player player;
    /// A person sits here and has neither left nor fallen silent.
    bool occupied = false;
    /// Rankings file a score under the level at which the tourney was entered.
    int entryLevel = 0;
    double heardAt = 0;
    /// Of two equal scores, the one reached first takes the better place.
    double scoredAt = 0;
    std::optional<ComputerPlayer> computer;
};

struct ChatLine {
    int number;
    std::string senderId;
    std::string content;
};

/// Five seats and their chat. Once a room is ready its seats keep their order, because the players' badges and the
/// rank code go by it. The room has no clock of its own: `advance` tells it the time, which must never go back.
///
/// A casual room is ready at once and stays `Open`; people take over computer seats and hand them back. A tourney
/// goes through the other stages in order, and whoever leaves it after `Filling` stays in its table.
class Room {
public:
    static constexpr size_t kSeats = 5;

    enum class Stage { Open, Filling, Loading, Running, Countdown, Final };

    Room(int id, GameMode mode, const Player& founder, const TourneyTimes& times, std::uint64_t seed, double now);

    int id() const { return id_; }
    GameMode mode() const { return mode_; }
    Stage stage() const { return stage_; }
    const std::vector<Seat>& seats() const { return seats_; }
    const std::deque<ChatLine>& chat() const { return chat_; }
    /// The person whose game moves the seat-mates of a casual room; empty once everybody has gone.
    const std::string& ownerId() const { return ownerId_; }
    bool isDeserted() const { return ownerId_.empty(); }
    bool isSeated(const std::string& personId) const;

    double secondsToLock() const { return std::max(0.0, lockAt_ - now_); }
    double secondsToFinal() const { return std::max(0.0, finalAt_ - now_); }
    /// Five digits, each the place of the seat at that position.
    int rankCode() const;
    /// The clock has run out: from here to the end of the room no score moves, so the first result is the final one.
    bool isLocked() const { return stage_ == Stage::Countdown || stage_ == Stage::Final; }

    /// Moves the stages, the computer players and the expiry of silent people on to `now`.
    void advance(double now);

    bool welcomes(GameMode mode, int level) const;
    /// Only for a person whom the room `welcomes`.
    void seat(const Player& person);
    void leave(const std::string& personId);
    /// The person signed in to the social network and goes by another identifier from now on.
    void rename(const std::string& oldId, const std::string& newId, const std::string& name);

    /// Notes a sign of life. False when the person is not seated here.
    bool hearFrom(const std::string& personId);
    /// Notes the once-a-second poll of a game that has finished loading.
    void notePoll();
    /// False when the person is not seated here or the scores do not count at this stage, as after the lock.
    bool report(const std::string& personId, const Standing& standing, bool levelledUp);
    /// False unless this is a computer player of a casual room.
    bool reportSeatMate(const std::string& computerId, const Standing& standing);
    /// False when the person is not seated here.
    bool say(const std::string& personId, const std::string& content);

private:
    Seat* seatOf(const std::string& personId);
    Seat newComputerSeat();
    void closeDoors(double at);
    void startClock(double at);
    void playComputers();
    void expireSilent();
    void replaceIdleOwner();
    double patience() const;

    int id_;
    GameMode mode_;
    /// The founder's level, which newcomers and computer players are matched to.
    int level_;
    TourneyTimes times_;
    std::mt19937_64 random_;
    Stage stage_;
    std::vector<Seat> seats_;
    std::string ownerId_;
    std::deque<ChatLine> chat_;

    double now_;
    double stageBegan_;
    double startedAt_ = 0;
    double lockAt_ = 0;
    double finalAt_ = 0;
};

}  // namespace server
