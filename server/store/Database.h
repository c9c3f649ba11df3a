#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// One SQLite file. Statements are string literals with "?1", "?2"… for their values, which are always bound, and each
/// is prepared once. Every failure throws std::runtime_error. For one thread at a time.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string_view>;
    using Values = std::initializer_list<Value>;

    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : statement_(statement) {}
        int integer(int column) const;
        std::string text(int column) const;

    private:
        sqlite3_stmt* statement_;
    };

    /// Brings a file made by an earlier version up to the present schema, within the opening transaction.
    using Upgrade = std::function<void(Database&)>;

    /// Opens or creates the file, runs `schema` on it and then `upgrade`. A damaged one throws `DamagedData`, and so
    /// does one whose tables then differ from those that `schema` makes, since every request that used them would fail.
    Database(const std::filesystem::path& file, const char* schema, const Upgrade& upgrade = {});

    /// Returns the number of rows changed.
    int run(const char* sql, Values values = {});
    void forEachRow(const char* sql, Values values, const std::function<void(const Row&)>& visit);
    /// The first column of the last row; 0 without rows.
    int integer(const char* sql, Values values = {});
    /// Keeps all changes of `work`, or none when it throws.
    void transaction(const std::function<void()>& work);

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void requireShape(const char* schema);
    sqlite3_stmt* prepared(const char* sql);
    void check(int status) const;
    std::string complaint(std::string_view reason) const;

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, Close> connection_;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Close>> statements_;
};

}  // namespace server
