/*
 * Steps one node's actions and timers through a tick. The tick calls admit first, which lets the
 * entries present take part, then advanceActions and advanceTimers, which walk them in the order
 * added while the node is on stage and not paused. A callback inside those walks may add or stop
 * entries, so stopping only sets a flag, which lookups and counts respect at once, and sweep
 * erases the flagged entries after the walk.
 */
#include "engine/scene/Agenda.h"

#include <algorithm>
#include <utility>

#include "engine/app/Clock.h"
#include "engine/scene/Node.h"

namespace engine {

void Agenda::run(const Action& action, int tag) {
    _runs.push_back(std::make_unique<Run>(Run{Playback{_node}, action.instantiate(), tag}));
}

void Agenda::stopActionsByTag(int tag) {
    for (const auto& run : _runs) run->playback.stopped |= run->tag == tag;
    sweep();
}

void Agenda::stopAllActions() {
    for (const auto& run : _runs) run->playback.stopped = true;
    sweep();
}

bool Agenda::isRunningAction(int tag) const {
    return std::ranges::any_of(_runs, [tag](const auto& run) { return run->tag == tag && !run->playback.stopped; });
}

int Agenda::runningActionCount() const {
    return static_cast<int>(std::ranges::count_if(_runs, [](const auto& run) { return !run->playback.stopped; }));
}

void Agenda::schedule(std::string_view name, double seconds, bool repeats, std::function<void()> callback) {
    // A repeating timer scheduled again keeps its old callback and its elapsed time; the new
    // callback is dropped. At 0.4 seconds into an interval of 1, a change to 0.5 makes it fire 0.1
    // seconds later. Any other pairing replaces the timer and counts from zero.
    if (Timer* running = findTimer(name); running && running->repeats && repeats) {
        running->interval = seconds;
        return;
    }
    unschedule(name);
    _timers.push_back(std::make_unique<Timer>(Timer{std::string(name), std::move(callback), seconds, repeats}));
}

void Agenda::unschedule(std::string_view name) {
    if (Timer* timer = findTimer(name)) timer->stopped = true;
    sweep();
}

void Agenda::unscheduleAll() {
    for (const auto& timer : _timers) timer->stopped = true;
    _updates = false;
    sweep();
}

bool Agenda::admit() {
    for (const auto& run : _runs) run->admitted = true;
    for (const auto& timer : _timers) timer->admitted = true;
    return _updates || !_runs.empty() || !_timers.empty();
}

void Agenda::advanceActions() {
    _advancing = true;
    // By index, since a callback may append and so reallocate the vector; the Run itself stays put
    // behind its pointer. What is appended here is not admitted yet and waits for the next tick.
    for (std::size_t index = 0; index < _runs.size() && isAwake(); ++index) {
        if (Run& run = *_runs[index]; run.admitted && !run.playback.stopped) advance(run);
    }
    _advancing = false;
    sweep();
}

void Agenda::advance(Run& run) {
    Playback& playback = run.playback;
    if (!std::exchange(run.begun, true)) run.step->begin(playback);
    run.time += kTickSeconds * playback.pace;
    if (run.time + kTimeSlack >= run.step->duration()) {
        run.step->finish(playback);
        playback.stopped = true;
    } else {
        run.step->seek(playback, run.time);
    }
    // Comes last, since removal runs hooks and cleanUp, which stop every run here, this one
    // included. While _advancing is set they are only marked, so the reference stays valid.
    if (std::exchange(playback.removesNode, false)) _node.removeFromParent();
}

void Agenda::advanceTimers() {
    if (_updates && isAwake()) _node.update(static_cast<float>(kTickSeconds));
    if (_timers.empty()) return;

    _advancing = true;
    for (std::size_t index = 0; index < _timers.size() && isAwake(); ++index) {
        Timer& timer = *_timers[index];
        if (!timer.admitted || timer.stopped) continue;
        timer.elapsed += kTickSeconds;
        if (timer.elapsed + kTimeSlack < timer.interval) continue;
        // The remainder keeps the pace true, but a timer never fires twice in a tick to catch up.
        timer.elapsed = std::clamp(timer.elapsed - timer.interval, 0.0, kTickSeconds);
        // Marked before the call, so that a one-shot callback can schedule its own name again:
        // findTimer passes over stopped timers.
        timer.stopped = !timer.repeats;
        timer.callback();
    }
    _advancing = false;
    sweep();
}

bool Agenda::isAwake() const {
    return _node._onStage && !_node._paused;
}

Agenda::Timer* Agenda::findTimer(std::string_view name) const {
    const auto found = std::ranges::find_if(_timers, [name](const auto& t) { return !t->stopped && t->name == name; });
    return found == _timers.end() ? nullptr : found->get();
}

void Agenda::sweep() {
    const auto runEnded = [](const auto& run) { return run->playback.stopped; };
    const auto timerEnded = [](const auto& timer) { return timer->stopped; };
    if (_advancing || (std::ranges::none_of(_runs, runEnded) && std::ranges::none_of(_timers, timerEnded))) return;
    // What is swept may hold the last pointer to the node.
    const NodePtr keepAlive = _node.weak_from_this().lock();
    std::erase_if(_runs, runEnded);
    std::erase_if(_timers, timerEnded);
}

}  // namespace engine
