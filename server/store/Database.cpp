/*
 * Keeps one SQLite connection and the statements prepared on it. Opening runs in a fixed order:
 * settings, then schema and upgrade in one transaction, then a comparison of the tables with a
 * model built in memory, then SQLite's own check of the pages. Afterwards `run` and `integer` both
 * go through `forEachRow`, which takes a cached statement, binds, steps and resets it. Result
 * codes end in `check`, which turns a failure into an exception that names the file.
 */
#include "server/store/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <vector>

#include "server/DamagedData.h"

namespace server {

namespace {

constexpr int kBusyMilliseconds = 2000;

/// A commit survives the death of the process without making every request wait for the disk. Writing the version
/// makes a read-only file fail now, at the start, and not at the first registration.
constexpr const char* kSettings = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA user_version = 1;";

/// Each table with its columns, their types, constraints and defaults, and whether its numbers are ever given again.
constexpr const char* kShapes = R"(
    SELECT t.name, instr(upper(t.sql), 'AUTOINCREMENT') > 0, c.name, c.type, c."notnull", c.dflt_value, c.pk
    FROM sqlite_master AS t JOIN pragma_table_info(t.name) AS c
    WHERE t.type = 'table' AND t.name NOT LIKE 'sqlite!_%' ESCAPE '!' ORDER BY t.name, c.cid)";

using Shapes = std::map<std::string, std::vector<std::string>>;

// Maps each table to one string for each column, in column order. The `value` column of `value
// INTEGER NOT NULL` becomes "0|value|INTEGER|1|NULL|0|", so two tables match only when their
// columns agree in order as well as in content.
Shapes shapesIn(sqlite3* connection) {
    Shapes shapes;
    sqlite3_stmt* made = nullptr;
    if (sqlite3_prepare_v2(connection, kShapes, -1, &made, nullptr) != SQLITE_OK) return shapes;
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(made, sqlite3_finalize);
    while (sqlite3_step(made) == SQLITE_ROW) {
        std::string column;
        for (int i = 1; i < sqlite3_column_count(made); ++i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(made, i));
            column += fmt::format("{}|", text ? text : "NULL");
        }
        shapes[reinterpret_cast<const char*>(sqlite3_column_text(made, 0))].push_back(std::move(column));
    }
    return shapes;
}

int bindValue(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
    const auto text = std::get<std::string_view>(value);
    // A default string_view has a null pointer, which SQLite would bind as NULL and a NOT NULL
    // column would refuse; "" keeps it an empty text. SQLITE_TRANSIENT makes SQLite copy the text,
    // so the view need only last for this call.
    return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                             SQLITE_TRANSIENT);
}

}  // namespace

int Database::Row::integer(int column) const {
    return sqlite3_column_int(statement_, column);
}

std::string Database::Row::text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? text : "";
}

// `sqlite3_close` refuses while statements are still open. `statements_` is declared after
// `connection_` and is therefore destroyed first; keep that order.
void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file, const char* schema, const Upgrade& upgrade) : file_(file) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(file.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails. Owning it before the check
    // closes it and lets `check` read its message.
    connection_.reset(connection);
    check(opened);
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    check(sqlite3_exec(connection, kSettings, nullptr, nullptr, nullptr));
    transaction([&] {
        check(sqlite3_exec(connection, schema, nullptr, nullptr, nullptr));
        if (!upgrade) return;
        try {
            upgrade(*this);
        } catch (const std::runtime_error&) {
            // A table of another shape fails the upgrade too; say which it is.
            requireShape(schema);
            throw;
        }
    });
    // CREATE TABLE IF NOT EXISTS accepts an existing table with other columns without a word, so
    // only this comparison notices one. Tables that the schema does not name are ignored.
    requireShape(schema);
    // Damage further in would otherwise show only as requests that fail for ever.
    forEachRow("PRAGMA quick_check(1)", {}, [this](const Row& verdict) {
        if (verdict.text(0) != "ok") throw DamagedData(complaint(sqlite3_errstr(SQLITE_CORRUPT)));
    });
}

void Database::requireShape(const char* schema) {
    sqlite3* made = nullptr;
    const int opened = sqlite3_open(":memory:", &made);
    const std::unique_ptr<sqlite3, Close> model(made);
    if (opened != SQLITE_OK || sqlite3_exec(made, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error(complaint("the schema does not build"));
    }
    const Shapes found = shapesIn(connection_.get());
    for (const auto& [table, columns] : shapesIn(made)) {
        const auto there = found.find(table);
        if (there == found.end() || there->second != columns) {
            throw DamagedData(complaint(fmt::format("its table \"{}\" is not the server's", table)));
        }
    }
}

int Database::run(const char* sql, Values values) {
    forEachRow(sql, values, [](const Row&) {});
    return sqlite3_changes(connection_.get());
}

void Database::forEachRow(const char* sql, Values values, const std::function<void(const Row&)>& visit) {
    // Resets the cached statement on leaving, also when `visit` throws; it is not finalized here.
    // `visit` must not run the same literal, because it would get this very statement while it is
    // being stepped.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> statement(prepared(sql), sqlite3_reset);
    int index = 0;
    for (const Value& value : values) check(bindValue(statement.get(), ++index, value));

    int status = sqlite3_step(statement.get());
    for (; status == SQLITE_ROW; status = sqlite3_step(statement.get())) visit(Row(statement.get()));
    if (status != SQLITE_DONE) check(status);
}

int Database::integer(const char* sql, Values values) {
    int result = 0;
    forEachRow(sql, values, [&](const Row& row) { result = row.integer(0); });
    return result;
}

void Database::transaction(const std::function<void()>& work) {
    // Takes the write lock before `work` reads, so what it read still holds when it writes.
    // Transactions do not nest: SQLite refuses a second BEGIN.
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // Its result is ignored so that the caller gets the first exception.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

sqlite3_stmt* Database::prepared(const char* sql) {
    // The key is the address and not the text, so a reused buffer would find the statement of its
    // former content. If preparing fails, the entry stays null and the next call tries again.
    auto& statement = statements_[sql];
    if (!statement) {
        sqlite3_stmt* made = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), sql, -1, &made, nullptr));
        statement.reset(made);
    }
    return statement.get();
}

void Database::check(int status) const {
    if (status == SQLITE_OK) return;
    const std::string message = complaint(sqlite3_errmsg(connection_.get()));
    // A plain error from our fixed statements means that the tables are somebody else's.
    if (status == SQLITE_NOTADB || status == SQLITE_CORRUPT || status == SQLITE_ERROR) throw DamagedData(message);
    throw std::runtime_error(message);
}

std::string Database::complaint(std::string_view reason) const {
    return fmt::format("cannot use {}: {}", file_.string(), reason);
}

}  // namespace server
