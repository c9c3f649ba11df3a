#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>

/// Runs `sql` on the SQLite file, which it creates when missing.
inline void makeStore(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(file.c_str(), &connection);
    const int ran = opened == SQLITE_OK ? sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr) : opened;
    sqlite3_close(connection);
    if (ran != SQLITE_OK) throw std::runtime_error("cannot make " + file.string() + ": " + sqlite3_errstr(ran));
}
