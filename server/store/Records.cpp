#include "server/store/Records.h"

#include <fmt/format.h>

namespace server {

namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS people (
        id TEXT PRIMARY KEY, name TEXT NOT NULL, kind INTEGER NOT NULL, country TEXT NOT NULL DEFAULT '',
        level INTEGER NOT NULL DEFAULT 1, credit INTEGER NOT NULL DEFAULT 0, xp INTEGER NOT NULL DEFAULT 0,
        bank INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS scores (
        mode INTEGER NOT NULL, level INTEGER NOT NULL, person TEXT NOT NULL, best INTEGER NOT NULL,
        PRIMARY KEY (mode, level, person));
    -- A friendship is two rows, one each way.
    CREATE TABLE IF NOT EXISTS friends (person TEXT NOT NULL, friend TEXT NOT NULL, PRIMARY KEY (person, friend));
    -- AUTOINCREMENT never gives a number out again, so a repeated claim cannot take a later gift.
    CREATE TABLE IF NOT EXISTS gifts (
        id INTEGER PRIMARY KEY AUTOINCREMENT, sender TEXT NOT NULL, receiver TEXT NOT NULL, type INTEGER NOT NULL,
        amount INTEGER NOT NULL, sent_at INTEGER NOT NULL, claimed INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX IF NOT EXISTS gifts_by_receiver ON gifts (receiver);
)";

constexpr int kRankingLength = 50;
constexpr int kMaxFriends = 200;
constexpr int kMaxListedGifts = 99;
constexpr int kBankCoinsPerTourney = 100;
/// One day of the game's bonus calendar.
constexpr int kResendSeconds = 20 * 60 * 60;

std::filesystem::path databaseIn(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::runtime_error(fmt::format("cannot create the folder {}: {}", folder.string(), error.message()));
    return folder / "server.db";
}

/// Reads a row that starts with id, name and kind.
Player playerFrom(const Database::Row& row) {
    return {.id = row.text(0), .name = row.text(1), .kind = row.integer(2)};
}

}  // namespace

Records::Records(const std::filesystem::path& folder) : database_(databaseIn(folder), kSchema) {}

int Records::newRoomId() {
    return database_.integer(
        "INSERT INTO counters VALUES ('room', 1) ON CONFLICT DO UPDATE SET value = value + 1 RETURNING value");
}

void Records::registerPerson(const Player& person, const std::string& country) {
    const Standing& standing = person.standing;
    database_.run(
        "INSERT INTO people (id, name, kind, country, level, credit, xp) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) "
        "ON CONFLICT DO UPDATE SET name = ?2, kind = ?3, country = ?4, level = ?5, credit = ?6, xp = ?7",
        {person.id, person.name, person.kind, country, standing.level, standing.credit, standing.xp});
}

std::optional<Player> Records::person(const std::string& id) {
    std::optional<Player> found;
    database_.forEachRow(
        "SELECT id, name, kind, level, credit, xp FROM people WHERE id = ?1", {id}, [&](const Database::Row& row) {
            found = playerFrom(row);
            found->standing = {.level = row.integer(3), .credit = row.integer(4), .xp = row.integer(5)};
        });
    return found;
}

void Records::merge(const std::string& oldId, const std::string& newId, const std::string& name) {
    database_.transaction([&] {
        database_.run(
            "INSERT INTO people (id, name, kind) VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET name = ?2, kind = ?3",
            {newId, name, kKindSocial});
        if (oldId != newId) moveBelongings(oldId, newId);
    });
}

void Records::moveBelongings(const std::string& oldId, const std::string& newId) {
    for (const char* sql : {
             "UPDATE people SET country = old.country, level = old.level, credit = old.credit, xp = old.xp, "
             "bank = people.bank + old.bank FROM (SELECT * FROM people WHERE id = ?1) AS old WHERE people.id = ?2",
             "INSERT INTO scores SELECT mode, level, ?2, best FROM scores WHERE person = ?1 "
             "ON CONFLICT DO UPDATE SET best = max(best, excluded.best)",
             "UPDATE OR IGNORE friends SET person = ?2 WHERE person = ?1 AND friend != ?2",
             "UPDATE OR IGNORE friends SET friend = ?2 WHERE friend = ?1 AND person != ?2",
             "UPDATE gifts SET sender = ?2 WHERE sender = ?1",
             "UPDATE gifts SET receiver = ?2 WHERE receiver = ?1",
         }) {
        database_.run(sql, {oldId, newId});
    }
    database_.run("DELETE FROM scores WHERE person = ?1", {oldId});
    database_.run("DELETE FROM friends WHERE person = ?1 OR friend = ?1", {oldId});
    database_.run("DELETE FROM people WHERE id = ?1", {oldId});
}

void Records::recordTourney(GameMode mode, const std::vector<TourneyScore>& scores) {
    database_.transaction([&] {
        for (const auto& [personId, level, score] : scores) {
            database_.run("INSERT INTO scores VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO UPDATE SET best = max(best, ?4)",
                          {static_cast<int>(mode), level, personId, score});
            database_.run(
                "UPDATE people SET bank = bank + ?2 WHERE id IN (SELECT friend FROM friends WHERE person = ?1)",
                {personId, kBankCoinsPerTourney});
        }
    });
}

std::vector<Player> Records::ranking(const RankingQuery& query) {
    std::vector<Player> ranking;
    database_.forEachRow(
        "SELECT id, name, kind, max(best) AS top FROM scores JOIN people ON id = person "
        "WHERE mode = ?2 AND scores.level BETWEEN ?3 AND ?4 "
        "AND (NOT ?5 OR country = (SELECT country FROM people WHERE id = ?1)) "
        "AND (NOT ?6 OR id = ?1 OR id IN (SELECT friend FROM friends WHERE friends.person = ?1)) "
        "GROUP BY id ORDER BY top DESC, id LIMIT ?7",
        {query.askerId, static_cast<int>(query.mode), query.firstLevel, query.lastLevel,
         query.scope == RankingScope::Country, query.scope == RankingScope::Friends, kRankingLength},
        [&](const Database::Row& row) { ranking.emplace_back(playerFrom(row)).standing.score = row.integer(3); });
    return ranking;
}

bool Records::invite(const std::string& inviterId, const std::string& invitedId) {
    if (inviterId == invitedId || !person(inviterId)) return false;
    const int others =
        database_.integer("SELECT count(*) FROM friends WHERE person = ?1 AND friend != ?2", {inviterId, invitedId});
    if (others >= kMaxFriends) return false;
    database_.run("INSERT OR IGNORE INTO friends VALUES (?1, ?2), (?2, ?1)", {inviterId, invitedId});
    return true;
}

std::vector<Player> Records::friendsOf(const std::string& id) {
    std::vector<Player> friends;
    database_.forEachRow(
        "SELECT id, name, kind FROM friends JOIN people ON id = friend WHERE person = ?1 ORDER BY name, id LIMIT ?2",
        {id, kMaxFriends}, [&](const Database::Row& row) { friends.push_back(playerFrom(row)); });
    return friends;
}

bool Records::sendGift(const Gift& gift, const std::string& receiverId, std::int64_t now) {
    const std::int64_t recently = now - kResendSeconds;
    const bool sent =
        database_.run(
            "INSERT INTO gifts (sender, receiver, type, amount, sent_at) SELECT ?1, ?2, ?3, ?4, ?5 "
            "WHERE EXISTS (SELECT 1 FROM friends WHERE person = ?1 AND friend = ?2) "
            "AND (SELECT count(*) FROM people WHERE id IN (?1, ?2)) = 2 "
            "AND NOT EXISTS (SELECT 1 FROM gifts WHERE sender = ?1 AND receiver = ?2 AND type = ?3 AND sent_at > ?6)",
            {gift.senderId, receiverId, gift.type, gift.amount, now, recently}) > 0;
    // A claimed gift is kept only for as long as the resend limit needs it.
    if (sent)
        database_.run("DELETE FROM gifts WHERE receiver = ?1 AND claimed AND sent_at <= ?2", {receiverId, recently});
    return sent;
}

std::vector<Gift> Records::waitingGifts(const std::string& receiverId) {
    std::vector<Gift> gifts;
    database_.forEachRow(
        "SELECT gifts.id, sender, name, type, amount FROM gifts JOIN people ON people.id = sender "
        "WHERE receiver = ?1 AND NOT claimed ORDER BY gifts.id LIMIT ?2",
        {receiverId, kMaxListedGifts}, [&](const Database::Row& row) {
            gifts.push_back({row.integer(0), row.text(1), row.text(2), row.integer(3), row.integer(4)});
        });
    return gifts;
}

bool Records::claimGift(int giftId) {
    return database_.run("UPDATE gifts SET claimed = 1 WHERE id = ?1 AND NOT claimed", {giftId}) > 0;
}

int Records::emptyBank(const std::string& id) {
    int coins = 0;
    database_.transaction([&] {
        coins = database_.integer("SELECT bank FROM people WHERE id = ?1", {id});
        database_.run("UPDATE people SET bank = 0 WHERE id = ?1 AND bank != 0", {id});
    });
    return coins;
}

}  // namespace server
