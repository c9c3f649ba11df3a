#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Step.h"

namespace engine {

/// The actions and timers of one node. Their callbacks may start and stop any of them, so an entry is only marked
/// when it ends, and swept when no callback is on the stack.
class Agenda {
public:
    explicit Agenda(Node& node) : _node(node) {}

    void run(const Action& action, int tag);
    void stopActionsByTag(int tag);
    void stopAllActions();
    bool isRunningAction(int tag) const;
    int runningActionCount() const;

    void schedule(std::string_view name, double seconds, bool repeats, std::function<void()> callback);
    void unschedule(std::string_view name);
    void unscheduleAll();
    bool isScheduled(std::string_view name) const { return findTimer(name) != nullptr; }
    void setUpdates(bool updates) { _updates = updates; }

    /// Lets everything started so far take part in the coming tick. False when there is nothing to do.
    bool admit();
    void advanceActions();
    void advanceTimers();

private:
    struct Run {
        Playback playback;
        std::unique_ptr<Step> step;
        int tag;
        double time = 0;
        bool admitted = false;
        bool begun = false;
    };
    struct Timer {
        std::string name;
        std::function<void()> callback;
        double interval;
        bool repeats;
        double elapsed = 0;
        bool admitted = false;
        bool stopped = false;
    };

    bool isAwake() const;
    void advance(Run& run);
    Timer* findTimer(std::string_view name) const;
    void sweep();

    Node& _node;
    std::vector<std::unique_ptr<Run>> _runs;
    std::vector<std::unique_ptr<Timer>> _timers;
    bool _updates = false;
    bool _advancing = false;
};

}  // namespace engine
