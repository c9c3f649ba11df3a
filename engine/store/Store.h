#pragma once

#include <functional>
#include <memory>
#include <set>

#include "engine/files/Value.h"

namespace engine {

class StoreFile;

/// The key-value store that outlives a run. Reads and writes go to memory; all writes of one tick reach the disk as
/// one transaction, so related keys cannot come apart and nobody needs to flush. With no file open it is memory only.
class Store {
public:
    Store();
    ~Store();

    /// Loads the file and claims it for this process. A file that is no database is moved aside and reported.
    /// Throws std::runtime_error when the file cannot be made or another process has it.
    void open(const std::string& path);
    /// Commits, lets go of the file and forgets every key.
    void close();
    /// Writes what has changed. On failure the file keeps its last good state and the changes wait for the next try.
    bool commit();
    /// Who is told, in words meant for the player, when the file was damaged or writing starts to fail.
    void setProblemHandler(std::function<void(const std::string&)> handler) { _onProblem = std::move(handler); }

    const ValueMap& entries() const { return _values; }
    /// Null when unset.
    const Value& get(std::string_view key) const { return valueAt(_values, key); }
    /// Takes booleans, numbers and strings; null unsets the key.
    void set(std::string_view key, Value value);
    bool has(std::string_view key) const { return !get(key).isNull(); }

    bool getBool(std::string_view key, bool unset = false) const { return has(key) ? get(key).asBool() : unset; }
    int getInt(std::string_view key, int unset = 0) const { return has(key) ? get(key).asInt() : unset; }
    /// For seconds since 1970, which outgrow an int in 2038.
    std::int64_t getInt64(std::string_view key) const { return get(key).asInt64(); }
    double getDouble(std::string_view key, double unset = 0) const { return has(key) ? get(key).asDouble() : unset; }
    std::string getString(std::string_view key) const { return get(key).asString(); }

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, std::int64_t value) { set(key, value); }
    void setDouble(std::string_view key, double value) { set(key, value); }
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }

private:
    void report(const std::string& problem) const;

    ValueMap _values;
    std::set<std::string> _changed;
    std::unique_ptr<StoreFile> _file;
    std::function<void(const std::string&)> _onProblem;
    bool _failing = false;
};

Store& store();

}  // namespace engine
