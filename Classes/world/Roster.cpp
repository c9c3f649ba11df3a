/*
 * Copies the server's numbered seat keys into the shared pInfo array and keeps the player's own
 * identity and scores. read fills the seats and sets pCount, on which refresh later relies, so
 * read has to come first. Both go through readSeat, which overwrites only what the answer really
 * contains, and then settle the picture for the seat. Seats of real players with a usable id are
 * returned by read for the caller to download.
 */
#include "world/Roster.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>

#include "core/Answer.h"
#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/ProfilePictures.h"
#include "core/Random.h"
#include "core/Tables.h"
#include "engine/store/Store.h"

namespace {

constexpr int kFewestGuestDigits = 10;
constexpr int kMostGuestDigits = 14;

template <class Field, class Read>
void assignIfPresent(Field& field, const std::optional<Read>& value) {
    // An empty value leaves the field as it was, so seats keep earlier data when an answer is
    // partial.
    if (value) field = static_cast<Field>(*value);
}

void readSeat(const Answer& room, int number, PLAYER_INFO& player) {
    assignIfPresent(player.name, room.text("name", number));
    assignIfPresent(player.id, room.text("id", number));
    assignIfPresent(player.xp, room.integer("xp", number));
    assignIfPresent(player.level, room.integer("level", number));
    assignIfPresent(player.credit, room.integer("credit", number));
    assignIfPresent(player.isCpu, room.integer("isCpu", number));
}

std::string computerPicture(int kind) {
    return fmt::format("bot{}.png", kind);
}

/// For someone who takes a seat in a running room; nothing is downloaded for it.
std::string newcomerPicture(const PLAYER_INFO& player) {
    if (player.isComputer()) return computerPicture(player.isCpu);
    return ProfilePictures::isCached(player.id) ? ProfilePictures::path(player.id) : ProfilePictures::kGuestPicture;
}

}  // namespace

bool Roster::readGameMode(const Answer& room) {
    const auto number = room.integer("game_mode");
    if (!number) return true;
    const TourneyMode mode = tourneyModeFrom(*number);
    // A number that does not survive the conversion unchanged is unknown; gameMode is then left
    // untouched. An answer without the key is accepted and keeps the current mode.
    if (static_cast<int>(mode) != *number) return false;
    gameMode = mode;
    return true;
}

std::vector<int> Roster::read(const Answer& room, Scores scores) {
    assignIfPresent(ownerId, room.text("ownerId"));
    // The count comes from the server and bounds the indexing of pInfo, so it is held to the
    // number of seats. A missing count means no seats.
    pCount = std::clamp(room.integer("playerCount").value_or(0), 0, kSeatCount);

    std::vector<int> downloads;
    for (int seat = 0; seat < pCount; ++seat) {
        // Keys in the answer count from 1, the array from 0.
        const int number = seat + 1;
        PLAYER_INFO& player = pInfo[seat];
        readSeat(room, number, player);
        if (scores == Scores::Read) assignIfPresent(player.score, room.integer("score", number));

        // Taken from the answer again, not from player.isCpu, which may still hold an earlier
        // value when the key is missing; such a seat gets the guest picture.
        const int kind = room.integer("isCpu", number).value_or(PLAYER_INFO::kGuest);
        if (kind == PLAYER_INFO::kGuest) {
            player.photo = ProfilePictures::kGuestPicture;
        } else if (kind != PLAYER_INFO::kRealPlayer) {
            player.photo = computerPicture(kind);
        } else if (ProfilePictures::isSafeId(room.text("id", number).value_or(""))) {
            // The photo field is not set here; the caller has to supply the picture for this seat.
            downloads.push_back(seat);
        } else {
            makeGuest(seat);
        }
    }
    return downloads;
}

void Roster::refresh(const Answer& room) {
    for (int number = 1; number <= pCount; ++number) {
        PLAYER_INFO& player = pInfo[number - 1];
        // Saved before readSeat overwrites it, as a changed id is the sign that someone else has
        // taken the seat.
        const std::string formerId = player.id;
        readSeat(room, number, player);
        assignIfPresent(player.score, room.integer("score", number));
        // The player's own seat is left out, so its picture survives a change of id.
        if (player.id != formerId && player.id != facebookId) player.photo = newcomerPicture(player);
    }
}

void Roster::makeGuest(int seat) {
    pInfo[seat].isCpu = PLAYER_INFO::kGuest;
    pInfo[seat].photo = ProfilePictures::kGuestPicture;
}

void Roster::resetTourneyScores() {
    score = levelupScore = bigwinScore = maxwinScore = creditScore = 0;
}

void Roster::createGuestIdentity() {
    // The shared streams start from the launch's whole second, which many installs have in common.
    std::seed_seq seed{clockSeed(), static_cast<std::uint32_t>(sideRandom())};
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> length(kFewestGuestDigits, kMostGuestDigits);
    // The distribution is over int because the standard does not allow char there. Zero is left
    // out, so the id never starts with one.
    std::uniform_int_distribution<int> digit('1', '9');

    facebookId.resize(length(generator));
    std::ranges::generate(facebookId, [&] { return static_cast<char>(digit(generator)); });
    facebookName = "guest" + facebookId;
    engine::store().setString("facebookId", facebookId);
    engine::store().setString("facebookName", facebookName);
}

int Roster::wholeLevelPercent() {
    // 150 of 200 XP give 75. Unlike levelPercent, this is not cut off at 100.
    return saturatedInt(100.0 * _cData->XP / levelXP[_cData->stageCount]);
}
