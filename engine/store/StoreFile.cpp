#include "engine/store/StoreFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/files/Files.h"

namespace engine {
namespace {

struct SqlError : std::runtime_error {
    explicit SqlError(int status) : std::runtime_error(sqlite3_errstr(status)), code(status) {}
    /// A plain error from our fixed statements means that the tables are somebody else's.
    bool meansDamage() const { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR; }
    int code;
};

int check(int status) {
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE) throw SqlError(status);
    return status;
}

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

int execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

std::string textAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Value valueOf(sqlite3_stmt* row) {
    if (sqlite3_column_int(row, 2)) return sqlite3_column_int(row, 1) != 0;
    switch (sqlite3_column_type(row, 1)) {
        case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(row, 1));
        case SQLITE_FLOAT: return sqlite3_column_double(row, 1);
        default: return textAt(row, 1);
    }
}

void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    check(sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void writeEntry(sqlite3* database, const std::string& key, const Value& value) {
    const Statement statement = prepare(
        database, value.isNull() ? "DELETE FROM entries WHERE key = ?" : "REPLACE INTO entries VALUES (?, ?, ?)");
    bindText(statement.get(), 1, key);
    if (!value.isNull()) sqlite3_bind_int(statement.get(), 3, value.kind() == Value::Kind::Bool);
    if (value.isString()) {
        bindText(statement.get(), 2, value.asString());
    } else if (value.kind() == Value::Kind::Double) {
        sqlite3_bind_double(statement.get(), 2, value.asDouble());
    } else if (!value.isNull()) {
        sqlite3_bind_int64(statement.get(), 2, value.asInt64());
    }
    check(sqlite3_step(statement.get()));
}

/// A log of this many pages is folded into the file, as SQLite would do itself within the commit that reached it.
constexpr int kPagesBeforeCheckpoint = 1000;

}  // namespace

class StoreFile::Checkpointer {
public:
    explicit Checkpointer(const std::string& path) : _database(nullptr, sqlite3_close) {
        open(_database, path, SQLITE_OPEN_READWRITE);
        // A connection learns that the file keeps a log only once it has read from it.
        check(execute(_database.get(), "PRAGMA schema_version"));
        _thread = std::thread([this] { work(); });
    }

    ~Checkpointer() {
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        _thread.join();
    }

    /// Called after each commit, on the thread that writes.
    void logHas(int pages) {
        if (pages < kPagesBeforeCheckpoint) return;
        _behind = pages >= kMostPages;
        ask();
    }

    /// A log is begun anew only when a write finds all of it folded in, which writes in quick succession may never
    /// let happen. Once it has grown too long, the next write waits for a checkpoint of all of it.
    void catchUpIfBehind() {
        if (!std::exchange(_behind, false)) return;
        std::unique_lock lock(_mutex);
        const std::uint64_t wanted = ++_asked;
        _wake.notify_all();
        _wake.wait(lock, [&] { return _done >= wanted || _stopping; });
    }

private:
    /// The length at which writes wait for the log to be folded in, as SQLite would make each one wait at 1000.
    static constexpr int kMostPages = 4 * kPagesBeforeCheckpoint;

    void ask() {
        {
            const std::lock_guard lock(_mutex);
            ++_asked;
        }
        _wake.notify_all();
    }

    void work() {
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [this] { return _asked > _done || _stopping; });
            if (_stopping) return;
            const std::uint64_t asked = _asked;
            lock.unlock();
            // A passive checkpoint never holds up a writer. One that fails, on a full disk say, is tried again after
            // the next commit, and closing the file folds in whatever is left.
            sqlite3_wal_checkpoint_v2(_database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            lock.lock();
            _done = asked;
            _wake.notify_all();
        }
    }

    Connection _database;
    bool _behind = false;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::uint64_t _asked = 0;
    std::uint64_t _done = 0;
    bool _stopping = false;
    std::thread _thread;
};

StoreFile::StoreFile(std::string path)
    : _path(std::move(path)),
      _lock(::open((_path + ".lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600)),
      _database(nullptr, sqlite3_close) {
    const std::string folder = std::filesystem::path(_path).parent_path();
    if (_lock < 0) throw std::runtime_error(fmt::format("cannot write to \"{}\": {}", folder, std::strerror(errno)));
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(_lock);
        throw std::runtime_error(fmt::format("another game is already using \"{}\"", folder));
    }
}

StoreFile::~StoreFile() {
    // The checkpointer lets go of the file first, so that closing can fold in the rest of the log and remove it.
    _checkpointer.reset();
    _database.reset();
    ::close(_lock);
}

ValueMap StoreFile::load() {
    ValueMap values;
    try {
        values = openAndRead();
    } catch (const SqlError& error) {
        if (!error.meansDamage()) throw std::runtime_error(fmt::format("cannot open \"{}\": {}", _path, error.what()));
        moveAside();
        values = openAndRead();
    }
    try {
        _checkpointer = std::make_unique<Checkpointer>(_path);
    } catch (const std::runtime_error&) {
        // Without one, SQLite folds the log in itself.
        return values;
    }
    execute(_database.get(), "PRAGMA wal_autocheckpoint = 0");
    sqlite3_wal_hook(
        _database.get(),
        [](void* checkpointer, sqlite3*, const char*, int pages) {
            static_cast<Checkpointer*>(checkpointer)->logHas(pages);
            return SQLITE_OK;
        },
        _checkpointer.get());
    return values;
}

void StoreFile::open(Connection& connection, const std::string& path, int flags) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &database, flags, nullptr);
    connection.reset(database);
    check(opened);
}

ValueMap StoreFile::openAndRead() {
    open(_database, _path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3* const database = _database.get();
    // With a write-ahead log a commit needs no wait for the disk, and a kill or a power cut still leaves a whole one.
    check(execute(database,
                  "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                  "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value, is_bool INTEGER)"));
    const Statement verdict = prepare(database, "PRAGMA quick_check");
    check(sqlite3_step(verdict.get()));
    if (textAt(verdict.get(), 0) != "ok") throw SqlError(SQLITE_CORRUPT);

    ValueMap values;
    const Statement rows = prepare(database, "SELECT key, value, is_bool FROM entries");
    while (check(sqlite3_step(rows.get())) == SQLITE_ROW) values[textAt(rows.get(), 0)] = valueOf(rows.get());
    return values;
}

void StoreFile::moveAside() {
    namespace fs = std::filesystem;
    // Closing would fold the log into the damaged file; keep both as they were found.
    if (_database) sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    _database.reset();
    _movedTo = nameForDamaged(_path);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(_path + suffix)) fs::rename(_path + suffix, _movedTo + suffix);
    }
}

void StoreFile::write(const std::set<std::string>& keys, const ValueMap& values) {
    if (_checkpointer) _checkpointer->catchUpIfBehind();
    try {
        check(execute(_database.get(), "BEGIN"));
        for (const std::string& key : keys) writeEntry(_database.get(), key, valueAt(values, key));
        check(execute(_database.get(), "COMMIT"));
    } catch (const SqlError&) {
        execute(_database.get(), "ROLLBACK");
        throw;
    }
}

}  // namespace engine
