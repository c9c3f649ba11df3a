/*
 * Starts game servers on a server.db in a temporary folder, with makeStore putting tables in it
 * through plain SQLite. One test offers tables of an unexpected shape and wants construction to
 * fail with the table's name. The other lets a server make its own store, adds a foreign table and
 * wants the next server to know the player still.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "server/DamagedData.h"
#include "server/GameServer.h"
#include "tests/server/Client.h"
#include "tests/server/StoreFile.h"
#include "tests/support/TempFolder.h"

using namespace testing;

namespace {

TEST(Store, OfAnotherShapeIsDamagedFromTheStart) {
    struct Case {
        const char* sql;
        const char* table;
    };
    for (const auto& [sql, table] : {
             Case{"CREATE TABLE people (id TEXT PRIMARY KEY, name TEXT NOT NULL)", "people"},
             Case{"CREATE TABLE counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL, note TEXT NOT NULL)",
                  "counters"},
             Case{"CREATE TABLE scores (mode INTEGER NOT NULL, level INTEGER NOT NULL, person TEXT NOT NULL,"
                  " best INTEGER NOT NULL, PRIMARY KEY (mode, person))",
                  "scores"},
             Case{"CREATE TABLE friends (person TEXT NOT NULL, friend INTEGER NOT NULL, PRIMARY KEY (person, friend))",
                  "friends"},
             // Numbers given again would let a repeated claim take a later gift.
             Case{"CREATE TABLE gifts (id INTEGER PRIMARY KEY, sender TEXT NOT NULL, receiver TEXT NOT NULL,"
                  " type INTEGER NOT NULL, amount INTEGER NOT NULL, sent_at INTEGER NOT NULL,"
                  " claimed INTEGER NOT NULL DEFAULT 0)",
                  "gifts"},
         }) {
        // Each case gets its own folder, so server.db holds this case's table alone.
        const TempFolder folder;
        makeStore(folder.path() / "server.db", sql);
        const server::GameServer::Options options{.dataDir = folder.path(), .listsDir = folder.path()};
        // The server is a temporary inside the lambda, so the exception has to come from its
        // construction, before any request is made.
        EXPECT_THAT([&] { server::GameServer{options}; },
                    ThrowsMessage<server::DamagedData>(HasSubstr(fmt::format("table \"{}\"", table))))
            << sql;
    }
}

TEST(Store, WithATableOfSomebodyElsesBesideOursServes) {
    const TempFolder folder;
    const server::GameServer::Options options{.dataDir = folder.path(), .listsDir = folder.path()};
    // Server and client are temporaries that end with this statement, so the first server is gone
    // before makeStore opens the same file.
    Client(server::GameServer(options).url()).registerAs("ann");
    makeStore(folder.path() / "server.db", "CREATE TABLE notes (line TEXT)");
    const server::GameServer again(options);
    // Ann is known without registering again.
    EXPECT_EQ(Client(again.url()).ask("findRoom?id=ann&level=10&gameMode=0").flag(), 2);
}

}  // namespace
