#pragma once

#include <memory>
#include <set>
#include <stdexcept>

#include "engine/files/Value.h"

struct sqlite3;

namespace engine {

/// The store's SQLite file, claimed for this process while the object lives. Failures throw std::runtime_error.
class StoreFile {
public:
    explicit StoreFile(std::string path);
    ~StoreFile();

    /// Everything in the file. One that is damaged is moved to `movedTo()` and replaced by an empty one.
    ValueMap load();
    const std::string& movedTo() const { return _movedTo; }
    /// Writes the keys in one transaction; one that `values` lacks is deleted.
    void write(const std::set<std::string>& keys, const ValueMap& values);

private:
    class Checkpointer;
    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    /// Opens `path` into `connection`, which holds even a failed one so that it is closed.
    static void open(Connection& connection, const std::string& path, int flags);

    ValueMap openAndRead();
    void moveAside();

    std::string _path;
    std::string _movedTo;
    int _lock;
    Connection _database;
    /// Folds the log into the file on a thread of its own, so that no write waits for the disk.
    std::unique_ptr<Checkpointer> _checkpointer;
};

}  // namespace engine
