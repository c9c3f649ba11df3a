#pragma once

/// Gives a class a pointer to its current instance that cannot dangle. Derive from `CurrentInstance<Self>`, call
/// `makeCurrent()` where the object takes over, and ask `Self::current()` from anywhere: it is null once that object
/// has resigned or gone. An older instance that goes later leaves its successor's claim alone.
template <class Self>
class CurrentInstance {
public:
    static Self* current() { return static_cast<Self*>(instance); }

protected:
    CurrentInstance() = default;
    CurrentInstance(const CurrentInstance&) = delete;
    CurrentInstance& operator=(const CurrentInstance&) = delete;
    ~CurrentInstance() { resignCurrent(); }

    void makeCurrent() { instance = this; }
    void resignCurrent() {
        if (instance == this) instance = nullptr;
    }

private:
    static inline CurrentInstance* instance = nullptr;
};
