/*
 * Keeps the values in memory and notes which keys changed, so that a commit writes just those.
 * Opening closes the previous file first, and closing commits before it clears. A commit whose
 * write throws keeps the changed keys for the next.
 */
#include "engine/store/Store.h"

#include <utility>

#include "engine/app/Log.h"
#include "engine/store/StoreFile.h"

namespace engine {

// Defined here because destroying the unique_ptr needs StoreFile as a complete type.
Store::Store() = default;
Store::~Store() = default;

void Store::open(const std::string& path) {
    close();
    // Held locally until it has loaded: if either step throws, the store stays empty and memory
    // only.
    auto file = std::make_unique<StoreFile>(path);
    _values = file->load();
    _file = std::move(file);
    if (!_file->movedTo().empty()) {
        report(fmt::format("The saved game is damaged, so a new one begins. The old file is kept as \"{}\".",
                           _file->movedTo()));
    }
}

void Store::close() {
    commit();
    _file.reset();
    _values.clear();
    _changed.clear();
    _failing = false;
}

bool Store::commit() {
    try {
        if (_file && !_changed.empty()) _file->write(_changed, _values);
    } catch (const std::runtime_error& error) {
        // Tells of the first failure in a row; a commit that succeeds rearms it.
        if (!std::exchange(_failing, true)) {
            report(fmt::format("The game cannot be saved ({}). The last save is safe, and the game keeps trying.",
                               error.what()));
        }
        return false;
    }
    _changed.clear();
    _failing = false;
    return true;
}

void Store::set(std::string_view key, Value value) {
    if (get(key) == value) return;
    // The set's own copy, valid even if `key` views text that the erase frees.
    const std::string& name = *_changed.emplace(key).first;
    if (value.isNull()) {
        _values.erase(name);
    } else {
        _values[name] = std::move(value);
    }
}

void Store::report(const std::string& problem) const {
    logError("{}", problem);
    if (_onProblem) _onProblem(problem);
}

Store& store() {
    static Store instance;
    return instance;
}

}  // namespace engine
