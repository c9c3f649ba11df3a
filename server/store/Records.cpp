/*
 * Stores players, scores, friendships, gifts and bank coins in the tables of one database. Opening
 * it creates the folder and the tables and adds columns that an older file lacks. Conditions and
 * limits are largely part of the SQL, so a single statement both tests and writes; where several
 * statements belong together, a transaction holds them. Tourney results put coins into the banks
 * of friends, and `emptyBank` moves them to the totals of the game that asks. Callers pass the
 * time in seconds as `now`.
 */
#include "server/store/Records.h"

#include <fmt/format.h>

#include <array>
#include <climits>

#include "protocol/Limits.h"

namespace server {

namespace {

// Runs at each start, so each statement has to do nothing when its table or index is there. A
// column added later must stand last in its table, in the order in which `kAddedColumns` adds it:
// ALTER TABLE appends, and the check of the tables compares columns by position.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS people (
        id TEXT PRIMARY KEY, name TEXT NOT NULL, kind INTEGER NOT NULL, country TEXT NOT NULL DEFAULT '',
        level INTEGER NOT NULL DEFAULT 1, credit INTEGER NOT NULL DEFAULT 0, xp INTEGER NOT NULL DEFAULT 0,
        bank INTEGER NOT NULL DEFAULT 0, bank_total INTEGER NOT NULL DEFAULT 0);
    -- What each report of a savings bank held, and the game it went to, for as long as it may be asked for again.
    CREATE TABLE IF NOT EXISTS bank_reports (
        person TEXT NOT NULL, at INTEGER NOT NULL, coins INTEGER NOT NULL, claimer TEXT NOT NULL DEFAULT '');
    CREATE INDEX IF NOT EXISTS bank_reports_by_person ON bank_reports (person);
    -- All the coins of an account's bank that have been reported to each game that checks it.
    CREATE TABLE IF NOT EXISTS bank_claimers (
        person TEXT NOT NULL, claimer TEXT NOT NULL, total INTEGER NOT NULL, PRIMARY KEY (person, claimer));
    CREATE TABLE IF NOT EXISTS scores (
        mode INTEGER NOT NULL, level INTEGER NOT NULL, person TEXT NOT NULL, best INTEGER NOT NULL,
        PRIMARY KEY (mode, level, person));
    -- A friendship is two rows, one each way.
    CREATE TABLE IF NOT EXISTS friends (person TEXT NOT NULL, friend TEXT NOT NULL, PRIMARY KEY (person, friend));
    -- AUTOINCREMENT never gives a number out again, so a repeated claim cannot take a later gift. The claimer is the
    -- game that made the first claim.
    CREATE TABLE IF NOT EXISTS gifts (
        id INTEGER PRIMARY KEY AUTOINCREMENT, sender TEXT NOT NULL, receiver TEXT NOT NULL, type INTEGER NOT NULL,
        amount INTEGER NOT NULL, sent_at INTEGER NOT NULL, claimed INTEGER NOT NULL DEFAULT 0,
        claimed_at INTEGER NOT NULL DEFAULT 0, claimer TEXT NOT NULL DEFAULT '');
    CREATE INDEX IF NOT EXISTS gifts_by_receiver ON gifts (receiver);
)";

constexpr int kRankingLength = 50;
constexpr int kMaxFriends = 200;
constexpr int kMaxListedGifts = 99;
/// One day of the game's bonus calendar.
constexpr int kResendSeconds = 20 * 60 * 60;
/// For how long a claim that has been answered can be made again and get the same answer, in case the first never
/// arrived.
constexpr int kClaimRepeatSeconds = kResendSeconds;

/// Columns that a database made by an earlier version lacks, and how each is filled there.
struct AddedColumn {
    const char* table;
    const char* name;
    const char* definition;
    // Runs once, straight after the column is added; null where the column's default is enough.
    const char* fill;
};
// The order matters: the fill for `bank_reports` reads `bank_total`, which the first entry may
// only just have added. It also writes to `bank_claimers`, which the schema has created by then.
// In a new database the schema has made all these columns and nothing here runs.
constexpr std::array<AddedColumn, 4> kAddedColumns{{
    // Coins in a bank were all put there, so they are the least that can have been.
    {"people", "bank_total", "ALTER TABLE people ADD COLUMN bank_total INTEGER NOT NULL DEFAULT 0",
     "UPDATE people SET bank_total = bank"},
    {"gifts", "claimed_at", "ALTER TABLE gifts ADD COLUMN claimed_at INTEGER NOT NULL DEFAULT 0", nullptr},
    // Games that did not tell themselves apart are all the empty claimer, who has had every report so far.
    {"bank_reports", "claimer", "ALTER TABLE bank_reports ADD COLUMN claimer TEXT NOT NULL DEFAULT ''",
     "INSERT INTO bank_claimers SELECT id, '', bank_total - bank FROM people WHERE bank_total > bank"},
    {"gifts", "claimer", "ALTER TABLE gifts ADD COLUMN claimer TEXT NOT NULL DEFAULT ''", nullptr},
}};

std::filesystem::path databaseIn(const std::filesystem::path& folder) {
    std::error_code error;
    // SQLite creates a missing file but not a missing folder. A folder that already exists is no
    // error.
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::runtime_error(fmt::format("cannot create the folder {}: {}", folder.string(), error.message()));
    return folder / "server.db";
}

/// Reads a row that starts with id, name and kind.
Player playerFrom(const Database::Row& row) {
    return {.id = row.text(0), .name = row.text(1), .kind = row.integer(2)};
}

void addMissingColumns(Database& database) {
    for (const AddedColumn& column : kAddedColumns) {
        if (database.integer("SELECT count(*) FROM pragma_table_info(?1) WHERE name = ?2",
                             {column.table, column.name}) > 0)
            continue;
        database.run(column.definition);
        if (column.fill) database.run(column.fill);
    }
}

}  // namespace

Records::Records(const std::filesystem::path& folder) : database_(databaseIn(folder), kSchema, addMissingColumns) {}

// Gives 1 on the first call, then 2, 3 and so on. The counter is stored, so numbers go on after a
// restart instead of starting again.
int Records::newRoomId() {
    return database_.integer(
        "INSERT INTO counters VALUES ('room', 1) ON CONFLICT DO UPDATE SET value = value + 1 RETURNING value");
}

// For a known id this replaces the profile but leaves `bank` and `bank_total` alone, so
// registering again costs no coins.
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
        // The new account must have a row before anything moves, since the coins and the profile
        // are put there by an UPDATE, which would find nothing otherwise.
        database_.run(
            "INSERT INTO people (id, name, kind) VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET name = ?2, kind = ?3",
            {newId, name, kKindSocial});
        // With equal ids the move would end by deleting the account itself.
        if (oldId != newId) moveBelongings(oldId, newId);
    });
}

// Relies on the transaction of `merge`. An unknown `oldId` changes nothing on the new account. The
// bank is capped, and `bank_total` grows only by what fitted: with a cap of 100, 80 coins here and
// 50 in the old bank give a bank of 100 and a total raised by 20. That keeps `bank_total - bank`
// equal to the coins already reported.
void Records::moveBelongings(const std::string& oldId, const std::string& newId) {
    // Only the coins not yet reported move: those reported before were handed to the old account.
    database_.run(
        "UPDATE people SET country = old.country, level = old.level, credit = old.credit, xp = old.xp, "
        "bank = min(people.bank + old.bank, ?3), bank_total = people.bank_total + min(old.bank, ?3 - people.bank) "
        "FROM (SELECT * FROM people WHERE id = ?1) AS old WHERE people.id = ?2",
        {oldId, newId, protocol::kLargestBank});
    // A level that both have played keeps the better score: 900 and 700 leave 900. A friend whom
    // both have would give a duplicate row, so OR IGNORE leaves the old one in place, and the
    // conditions on ?2 keep the new account from becoming its own friend. The DELETE on `friends`
    // below removes these leftovers.
    for (const char* sql : {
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
    database_.run("DELETE FROM bank_reports WHERE person = ?1", {oldId});
    database_.run("DELETE FROM bank_claimers WHERE person = ?1", {oldId});
    database_.run("DELETE FROM friends WHERE person = ?1 OR friend = ?1", {oldId});
    database_.run("DELETE FROM people WHERE id = ?1", {oldId});
}

void Records::recordTourney(GameMode mode, const std::vector<TourneyScore>& scores) {
    database_.transaction([&] {
        for (const auto& [personId, level, score] : scores) {
            database_.run("INSERT INTO scores VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO UPDATE SET best = max(best, ?4)",
                          {static_cast<int>(mode), level, personId, score});
            // The right-hand sides all see the row as it was before the update, so `bank_total`
            // grows by what really fits. With a cap of 100, 30 coins for a tourney and a bank of
            // 80, the bank becomes 100 and the total rises by 20. A friend of two scorers is paid
            // for both.
            database_.run(
                "UPDATE people SET bank = min(bank + ?2, ?3), bank_total = bank_total + min(?2, ?3 - bank) "
                "WHERE bank < ?3 AND id IN (SELECT friend FROM friends WHERE person = ?1)",
                {personId, protocol::kBankCoinsPerTourney, protocol::kLargestBank});
        }
    });
}

// Ranks each person by the best score within the range of levels: 500, 800 and 600 count as 800.
// World scope switches both filters off, and Friends scope includes the asker. For Country scope
// an unknown asker yields a NULL country, which matches nobody, so the list is empty. Equal scores
// are ordered by id to keep the result stable.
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
    // The invited person is left out of the count, so repeating an invitation succeeds even at the
    // limit. With 199 others the invitation is accepted, with 200 it is refused.
    const int others =
        database_.integer("SELECT count(*) FROM friends WHERE person = ?1 AND friend != ?2", {inviterId, invitedId});
    if (others >= kMaxFriends) return false;
    // One statement writes both directions, so a friendship cannot be left half made.
    database_.run("INSERT OR IGNORE INTO friends VALUES (?1, ?2), (?2, ?1)", {inviterId, invitedId});
    return true;
}

// The join leaves out friends who have not registered; they appear once they have a row in
// `people`.
std::vector<Player> Records::friendsOf(const std::string& id) {
    std::vector<Player> friends;
    database_.forEachRow(
        "SELECT id, name, kind FROM friends JOIN people ON id = friend WHERE person = ?1 ORDER BY name, id LIMIT ?2",
        {id, kMaxFriends}, [&](const Database::Row& row) { friends.push_back(playerFrom(row)); });
    return friends;
}

bool Records::sendGift(const Gift& gift, const std::string& receiverId, std::int64_t now) {
    // A gift sent exactly at this moment no longer blocks another. With `now` at 100000 the limit
    // is 28000: one sent at 28001 still blocks, one sent at 28000 does not.
    const std::int64_t recently = now - kResendSeconds;
    const bool sent =
        database_.run(
            "INSERT INTO gifts (sender, receiver, type, amount, sent_at) SELECT ?1, ?2, ?3, ?4, ?5 "
            "WHERE EXISTS (SELECT 1 FROM friends WHERE person = ?1 AND friend = ?2) "
            "AND (SELECT count(*) FROM people WHERE id IN (?1, ?2)) = 2 "
            "AND NOT EXISTS (SELECT 1 FROM gifts WHERE sender = ?1 AND receiver = ?2 AND type = ?3 AND sent_at > ?6)",
            {gift.senderId, receiverId, gift.type, gift.amount, now, recently}) > 0;
    // A claimed gift is kept only for as long as the resend limit and a repeated claim need it.
    if (sent) {
        // Both times must have run out. A gift sent at 0 and claimed at 50000 can go from 122000
        // on, when the claim can no longer be repeated.
        database_.run("DELETE FROM gifts WHERE receiver = ?1 AND claimed AND sent_at <= ?2 AND claimed_at <= ?3",
                      {receiverId, recently, now - kClaimRepeatSeconds});
    }
    return sent;
}

// Ids only grow, so ordering by id puts the oldest first. Gifts beyond the limit show up as
// earlier ones are claimed.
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

std::optional<Claim> Records::claimGift(int giftId, const std::string& claimer, std::int64_t now) {
    std::optional<Claim> claim;
    // Reading and marking share a transaction, so two claims cannot both count as the first.
    database_.transaction([&] {
        database_.forEachRow("SELECT type, amount, claimed, claimed_at, claimer = ?2 FROM gifts WHERE id = ?1",
                             {giftId, claimer}, [&](const Database::Row& row) {
                                 const bool repeated = row.integer(2) != 0;
                                 // Only the game that made the first claim hears it again; to any other the gift is
                                 // gone.
                                 if (repeated && (row.integer(3) <= now - kClaimRepeatSeconds || row.integer(4) == 0))
                                     return;
                                 claim = {.type = row.integer(0), .amount = row.integer(1), .repeated = repeated};
                             });
        // A repeat leaves `claimed_at` as it is, so the time runs from the first claim. Claimed at
        // 100000, a gift is answered again to the same claimer until 171999 and no longer at
        // 172000.
        if (claim && !claim->repeated) {
            database_.run("UPDATE gifts SET claimed = 1, claimed_at = ?2, claimer = ?3 WHERE id = ?1",
                          {giftId, now, claimer});
        }
    });
    return claim;
}

BankReport Records::emptyBank(const std::string& id, const std::string& claimer, std::int64_t now) {
    BankReport report;
    database_.transaction([&] {
        // What the bank holds goes to this game alone, and any other game's sums leave it out.
        report.coins = database_.integer("SELECT bank FROM people WHERE id = ?1", {id});
        // If the bank holds 60 and one game asks, it gets 60 for all three numbers. Another game
        // asking next gets zeros, and the first, asking again soon, gets 0 coins but 60 as total
        // and as recent. The writes come before the two sums so that these coins are in them.
        if (report.coins > 0) {
            database_.run("UPDATE people SET bank = 0 WHERE id = ?1", {id});
            database_.run("INSERT INTO bank_reports VALUES (?1, ?2, ?3, ?4)", {id, now, report.coins, claimer});
            database_.run("INSERT INTO bank_claimers VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET total = total + ?3",
                          {id, claimer, report.coins});
        }
        // Has to run before the sum of recent coins, which has no condition on time of its own.
        database_.run("DELETE FROM bank_reports WHERE person = ?1 AND at <= ?2", {id, now - kClaimRepeatSeconds});
        // `Database::Row` reads 32 bits, so a larger sum would come out cut off; it is capped in
        // SQL instead. A claimer without a row gets 0.
        report.total = database_.integer("SELECT min(total, ?3) FROM bank_claimers WHERE person = ?1 AND claimer = ?2",
                                         {id, claimer, INT_MAX});
        report.recent = database_.integer(
            "SELECT min(coalesce(sum(coins), 0), ?3) FROM bank_reports WHERE person = ?1 AND claimer = ?2",
            {id, claimer, INT_MAX});
    });
    return report;
}

}  // namespace server
