#pragma once

#include <optional>
#include <vector>

#include "server/rooms/Player.h"
#include "server/store/Database.h"

namespace server {

struct Gift {
    int id = 0;
    std::string senderId;
    std::string senderName;
    int type = 0;
    int amount = 0;
};

/// What a claim of a gift hands out.
struct Claim {
    int type = 0;
    int amount = 0;
    /// Whether the gift had been claimed before.
    bool repeated = false;
};

/// One look into a savings bank, which empties it, by one claimer.
struct BankReport {
    /// What it held, which is now reported.
    int coins = 0;
    /// All the coins ever reported to this claimer, these included.
    int total = 0;
    /// Those reported to this claimer lately, these included: a report that never arrived is among them.
    int recent = 0;
};

/// Whom a ranking compares; the values are those of the protocol's "global".
enum class RankingScope { World = 0, Country = 1, Friends = 2 };

struct RankingQuery {
    std::string askerId;
    GameMode mode;
    RankingScope scope;
    int firstLevel;
    int lastLevel;
};

struct TourneyScore {
    std::string personId;
    int level;
    int score;
};

/// What outlasts a restart: people, their best tourney scores, friendships, gifts and savings-bank coins.
/// Each operation happens whole or not at all, and throws std::runtime_error when the database fails.
class Records {
public:
    /// Creates the folder when it is missing.
    explicit Records(const std::filesystem::path& folder);

    int newRoomId();

    void registerPerson(const Player& person, const std::string& country);
    std::optional<Player> person(const std::string& id);
    /// Moves all that `oldId` has to the social-network account `newId`. Neither need exist yet.
    void merge(const std::string& oldId, const std::string& newId, const std::string& name);

    /// Keeps each score that is a personal best, and puts coins into the savings banks of the scorers' friends.
    void recordTourney(GameMode mode, const std::vector<TourneyScore>& scores);
    /// Best first; the score is in each player's standing.
    std::vector<Player> ranking(const RankingQuery& query);

    /// Makes the two friends; if the invited one is not registered yet, from the day they are.
    bool invite(const std::string& inviterId, const std::string& invitedId);
    std::vector<Player> friendsOf(const std::string& id);

    /// False unless the two are friends and no gift of this type went this way recently.
    bool sendGift(const Gift& gift, const std::string& receiverId, std::int64_t now);
    /// Oldest first.
    std::vector<Gift> waitingGifts(const std::string& receiverId);
    /// Nothing for a gift that is unknown, claimed by another claimer, or whose claim is too old to be repeated.
    /// A claimer is one game, which may have claimed before and never heard the answer; the empty one stands for
    /// every game that does not say which it is.
    std::optional<Claim> claimGift(int giftId, const std::string& claimer, std::int64_t now);
    /// The coins that friends have added since the last call, which are now the claimer's, and what was reported
    /// to the claimer before.
    BankReport emptyBank(const std::string& id, const std::string& claimer, std::int64_t now);

private:
    void moveBelongings(const std::string& oldId, const std::string& newId);

    Database database_;
};

}  // namespace server
