/*
 * Runs one room as a state machine driven by the time passed to `advance`. A tourney fills with
 * people, tops up with computer players, waits for loading, runs its clock and locks the scores
 * before the final result, while a casual room stays open throughout. Reports and polls from the
 * games update seats, renew each person's `heardAt` and may start the clock. Silence beyond the
 * stage's patience removes a person, and an empty `ownerId_` marks the room as deserted.
 */
#include "server/rooms/Room.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace server {

namespace {

// A founder of level 10 is joined by people of levels 7 to 13.
constexpr int kLikeLevels = 3;
/// The game keeps as many lines.
constexpr size_t kChatLines = 50;
/// The loading screen is silent for about 20 seconds. The clock starts with the first poll, or else after this long.
constexpr double kLongestLoading = 45;

// How long a person may be silent. A waiting game asks without a pause; a playing one says nothing during a bonus
// game or in the shop; and a result is worth coins, so it is kept longest.
constexpr double kPatienceWhileFilling = 30;
constexpr double kPatienceWhilePlaying = 10 * 60;
constexpr double kPatienceForResult = 24 * 60 * 60;
/// The seat-mates stand still while the owner is silent, so a room changes hands long before the seat is lost.
constexpr double kPatienceWithOwner = 30;

}  // namespace

Room::Room(int id, GameMode mode, const Player& founder, const TourneyTimes& times, std::uint64_t seed, double now)
    : id_(id),
      mode_(mode),
      level_(founder.standing.level),
      times_(times),
      random_(seed),
      stage_(mode == GameMode::Casual ? Stage::Open : Stage::Filling),
      ownerId_(founder.id),
      now_(now),
      stageBegan_(now) {
    // A casual room needs its computer players first, because `seat` puts a person in place of one
    // of them.
    if (stage_ == Stage::Open) {
        while (seats_.size() < kSeats) seats_.push_back(newComputerSeat());
    }
    seat(founder);
}

bool Room::isSeated(const std::string& personId) const {
    return std::ranges::any_of(seats_, [&](const Seat& seat) { return seat.occupied && seat.player.id == personId; });
}

// Places are counted by comparing every pair of seats: higher score first, then the earlier
// `scoredAt`, then the lower position, so no two seats share a place. Scores of 30, 50, 30, 0 and
// 10, where the third seat reached its 30 before the first, give 31254.
int Room::rankCode() const {
    const auto merit = [this](size_t i) {
        return std::tuple(-std::int64_t{seats_[i].player.standing.score}, seats_[i].scoredAt, i);
    };
    int code = 0;
    for (size_t seat = 0; seat < seats_.size(); ++seat) {
        int place = 1;
        for (size_t other = 0; other < seats_.size(); ++other) place += merit(other) < merit(seat);
        code = code * 10 + place;
    }
    return code;
}

void Room::advance(double now) {
    now_ = now;
    // People who fell silent go while the doors are open, which frees their seats; once the doors
    // are closed they would stay in the table.
    if (stage_ == Stage::Filling) expireSilent();
    // Each stage begins at its deadline and not at `now`, so a late call does not stretch the
    // tourney, and one call may pass through several stages. With a stage begun at 100, 60 seconds
    // of filling and no poll, a call at 300 closes the doors at 160 and starts the clock at 205.
    if (stage_ == Stage::Filling && now >= stageBegan_ + times_.fill) closeDoors(stageBegan_ + times_.fill);
    if (stage_ == Stage::Loading && now >= stageBegan_ + kLongestLoading) startClock(stageBegan_ + kLongestLoading);
    if (stage_ == Stage::Running || stage_ == Stage::Countdown) {
        playComputers();
        stage_ = now >= finalAt_ ? Stage::Final : now >= lockAt_ ? Stage::Countdown : Stage::Running;
    }
    // This follows the change of stage, so that a result just become final is already kept with
    // the longer patience.
    expireSilent();
    if (stage_ == Stage::Open) replaceIdleOwner();
}

bool Room::welcomes(GameMode mode, int level) const {
    if (mode != mode_ || isDeserted()) return false;
    if (stage_ == Stage::Open) return !std::ranges::all_of(seats_, &Seat::occupied);
    return stage_ == Stage::Filling && std::abs(level - level_) <= kLikeLevels;
}

void Room::seat(const Player& person) {
    Seat taken{.player = person, .occupied = true, .entryLevel = person.standing.level, .heardAt = now_};
    if (stage_ == Stage::Open) {
        *std::ranges::find(seats_, false, &Seat::occupied) = std::move(taken);
        return;
    }
    seats_.push_back(std::move(taken));
    if (seats_.size() == kSeats) closeDoors(now_);
}

// What becomes of the seat depends on the stage. In a casual room a computer player takes it over;
// while filling it is removed and later seats move up; afterwards it keeps its position and score
// and is only marked as unoccupied.
void Room::leave(const std::string& personId) {
    Seat* const seat = seatOf(personId);
    if (!seat) return;
    const bool wasOwner = personId == ownerId_;
    if (stage_ == Stage::Open) {
        *seat = newComputerSeat();
    } else if (stage_ == Stage::Filling) {
        seats_.erase(seats_.begin() + (seat - seats_.data()));
    } else {
        seat->occupied = false;
    }
    if (wasOwner) {
        // The search comes after the seat has been vacated, so the person leaving cannot inherit
        // the room.
        const auto heir = std::ranges::find(seats_, true, &Seat::occupied);
        ownerId_ = heir == seats_.end() ? "" : heir->player.id;
    }
}

void Room::rename(const std::string& oldId, const std::string& newId, const std::string& name) {
    Seat* const seat = seatOf(oldId);
    if (!seat) return;
    if (ownerId_ == oldId) ownerId_ = newId;
    for (ChatLine& line : chat_) {
        if (line.senderId == oldId) line.senderId = newId;
    }
    seat->player = {.id = newId, .name = name, .kind = kKindSocial, .standing = seat->player.standing};
}

bool Room::hearFrom(const std::string& personId) {
    Seat* const seat = seatOf(personId);
    if (seat) seat->heardAt = now_;
    return seat != nullptr;
}

void Room::notePoll() {
    if (stage_ == Stage::Loading) startClock(now_);
    // The poll does not say who sent it, so it only vouches for someone who is alone.
    if (std::ranges::count(seats_, true, &Seat::occupied) == 1) hearFrom(ownerId_);
}

bool Room::report(const std::string& personId, const Standing& standing, bool levelledUp) {
    // `hearFrom` is tested last, so a report turned down for its stage does not count as a sign of
    // life.
    if (stage_ == Stage::Filling || isLocked() || !hearFrom(personId)) return false;
    if (stage_ == Stage::Loading) startClock(now_);

    Seat& seat = *seatOf(personId);
    // Repeating the same score keeps the earlier time, which decides between equals.
    if (standing.score != seat.player.standing.score) seat.scoredAt = now_ - startedAt_;
    seat.player.standing = standing;
    if (levelledUp && stage_ == Stage::Running) {
        // A level-up can only bring the end forward. With the end at 300, 20 seconds after a
        // level-up and a countdown of 10, one at 200 moves the end to 220 and the lock to 210,
        // while one at 290 changes nothing.
        finalAt_ = std::min(finalAt_, now_ + times_.afterLevelUp);
        lockAt_ = finalAt_ - times_.countdown;
    }
    return true;
}

bool Room::reportSeatMate(const std::string& computerId, const Standing& standing) {
    const auto seat = std::ranges::find(seats_, computerId, [](const Seat& each) { return each.player.id; });
    if (stage_ != Stage::Open || seat == seats_.end() || !seat->player.isComputer()) return false;
    seat->player.standing = standing;
    // Only the owner's game moves the seat-mates.
    hearFrom(ownerId_);
    return true;
}

bool Room::say(const std::string& personId, const std::string& content) {
    if (!hearFrom(personId)) return false;
    // Numbering goes on from the last line and not from the count, so dropping old lines never
    // reuses a number: the 51st line is number 51 although 50 are kept.
    chat_.push_back({.number = chat_.empty() ? 1 : chat_.back().number + 1, .senderId = personId, .content = content});
    if (chat_.size() > kChatLines) chat_.pop_front();
    return true;
}

Seat* Room::seatOf(const std::string& personId) {
    const auto seat =
        std::ranges::find_if(seats_, [&](const Seat& each) { return each.occupied && each.player.id == personId; });
    return seat == seats_.end() ? nullptr : &*seat;
}

Seat Room::newComputerSeat() {
    int portrait = 0;
    // Portraits are drawn again until no seat has the same one. This ends because there are 16
    // portraits for five seats.
    do {
        portrait = 1 + static_cast<int>(random_() % ComputerPlayer::kPortraits);
    } while (std::ranges::any_of(seats_, [&](const Seat& seat) { return seat.player.kind == portrait; }));
    ComputerPlayer computer(portrait, level_, random_());
    return {.player = computer.identity(), .computer = computer};
}

void Room::closeDoors(double at) {
    while (seats_.size() < kSeats) seats_.push_back(newComputerSeat());
    stage_ = Stage::Loading;
    stageBegan_ = at;
}

void Room::startClock(double at) {
    stage_ = Stage::Running;
    startedAt_ = at;
    lockAt_ = at + times_.play;
    finalAt_ = lockAt_ + times_.countdown;
}

void Room::playComputers() {
    // Computer players stop at the lock even when `now_` is past it, so their scores stand still
    // during the countdown.
    const double played = std::min(now_, lockAt_) - startedAt_;
    for (Seat& seat : seats_) {
        if (seat.computer) seat.scoredAt = seat.computer->playUntil(played, mode_, seat.player.standing);
    }
}

void Room::expireSilent() {
    // The identifiers are copied first, because `leave` may erase from `seats_` and would upset a
    // loop over it.
    std::vector<std::string> silent;
    for (const Seat& seat : seats_) {
        if (seat.occupied && now_ - seat.heardAt > patience()) silent.push_back(seat.player.id);
    }
    for (const std::string& id : silent) leave(id);
}

void Room::replaceIdleOwner() {
    const auto isLively = [this](const Seat& seat) {
        return seat.occupied && now_ - seat.heardAt <= kPatienceWithOwner;
    };
    const Seat* const owner = seatOf(ownerId_);
    if (!owner || isLively(*owner)) return;
    // If nobody else has been heard from lately either, the silent owner keeps the room.
    if (const auto heir = std::ranges::find_if(seats_, isLively); heir != seats_.end()) ownerId_ = heir->player.id;
}

double Room::patience() const {
    switch (stage_) {
        case Stage::Filling: return kPatienceWhileFilling;
        case Stage::Final: return kPatienceForResult;
        default: return kPatienceWhilePlaying;
    }
}

}  // namespace server
