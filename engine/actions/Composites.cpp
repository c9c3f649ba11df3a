// The actions that are made of other actions.

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/actions/Step.h"
#include "engine/app/Clock.h"

namespace engine {
namespace {

using Actions = std::shared_ptr<const std::vector<Action>>;

// `_index` starts at 0 and only grows, so it never equals the negative product of count and
// rounds: such a chain is never over and has no last step.
constexpr long kEndlessRounds = -1;

// Beginning a step reads its start values, so call this only when the step's turn has come.
std::unique_ptr<Step> started(const Action& action, Playback& playback) {
    std::unique_ptr<Step> step = action.instantiate();
    step->begin(playback);
    return step;
}

/// Plays a list of actions one after another, `rounds` times over.
class Chain final : public Step {
public:
    Chain(Actions actions, long rounds, double duration)
        : Step(duration), _actions(std::move(actions)), _rounds(rounds) {}

    std::unique_ptr<Step> clone() const override { return std::make_unique<Chain>(_actions, _rounds, duration()); }

    // Finishes every step whose time is up, then seeks within the one that is due. With steps of
    // 0.1 and 0.5 seconds, time 0.25 finishes the first and seeks the second to 0.15. An empty
    // list is over at once.
    void seek(Playback& playback, double time) override {
        while (!playback.stopped && !isOver()) {
            Step& step = current(playback);
            const double local = time - _elapsed;
            // Only `finish` ends the last step: an ease may overshoot it and come back.
            if (local + kTimeSlack < step.duration() || isLast()) {
                // Finished steps are not reopened. When an ease swings back past the start of a
                // later step, that step waits at 0; only the very first may see a negative time.
                return step.seek(playback, _index == 0 ? local : std::max(local, 0.0));
            }
            finishCurrent(playback);
        }
    }

    // Steps that have not begun yet are still started and finished in order, so their callbacks
    // run and their targets are reached.
    void finish(Playback& playback) override {
        while (!playback.stopped && !isOver()) finishCurrent(playback);
    }

private:
    long count() const { return std::ssize(*_actions); }
    bool isOver() const { return _index == count() * _rounds; }
    bool isLast() const { return _index + 1 == count() * _rounds; }

    Step& current(Playback& playback) {
        // Made only when needed, so a step starts from what the one before it left behind. The
        // remainder picks the action: with three actions, index 7 is the second one in the third
        // round.
        if (!_current) _current = started((*_actions)[_index % count()], playback);
        return *_current;
    }

    void finishCurrent(Playback& playback) {
        current(playback).finish(playback);
        // Adds the step's own length, not the time that has passed, which is how leftover time
        // reaches the next step.
        _elapsed += _current->duration();
        _current.reset();
        ++_index;
    }

    Actions _actions;
    long _rounds;
    long _index = 0;
    double _elapsed = 0;
    std::unique_ptr<Step> _current;
};

// Starts all its parts together. A part that is shorter than the whole is finished when its time
// comes, and its emptied pointer marks it as done.
class Together final : public Step {
public:
    Together(Actions actions, double duration) : Step(duration), _actions(std::move(actions)) {}

    std::unique_ptr<Step> clone() const override { return std::make_unique<Together>(_actions, duration()); }

    void begin(Playback& playback) override {
        for (const Action& action : *_actions) _running.push_back(started(action, playback));
    }

    void seek(Playback& playback, double time) override {
        for (std::unique_ptr<Step>& step : _running) {
            // Checked for each part, since a callback in an earlier one may have stopped the
            // action.
            if (!step || playback.stopped) continue;
            // Parts as long as the whole are left to `finish`, because an ease may still bring the
            // time back. With parts of 0.2 and 0.5 seconds, time 0.3 finishes the first and only
            // seeks the second.
            if (step->duration() < duration() && time + kTimeSlack >= step->duration()) {
                step->finish(playback);
                step.reset();
            } else {
                step->seek(playback, time);
            }
        }
    }

    void finish(Playback& playback) override {
        for (const std::unique_ptr<Step>& step : _running) {
            if (step && !playback.stopped) step->finish(playback);
        }
    }

private:
    Actions _actions;
    std::vector<std::unique_ptr<Step>> _running;
};

/// Plays one action on a time that `warp(playback, time)` gives.
class Warped final : public Step {
public:
    using Warp = std::function<double(Playback&, double)>;

    Warped(Action action, Warp warp) : Step(action.duration()), _action(std::move(action)), _warp(std::move(warp)) {}

    std::unique_ptr<Step> clone() const override { return std::make_unique<Warped>(_action, _warp); }
    void begin(Playback& playback) override {
        _inner = started(_action, playback);
        // The result is dropped; the call is for its side effect, so that `atSpeed` has set the
        // pace before the first seek.
        _warp(playback, 0);
    }
    void seek(Playback& playback, double time) override { _inner->seek(playback, _warp(playback, time)); }
    // Goes round the warp, so the action ends on its target whatever the curve gives at 1.
    void finish(Playback& playback) override { _inner->finish(playback); }

private:
    Action _action;
    Warp _warp;
    std::unique_ptr<Step> _inner;
};

// The list is immutable and shared, so cloning a step does not copy the actions.
Actions share(std::vector<Action> actions) {
    return std::make_shared<const std::vector<Action>>(std::move(actions));
}

}  // namespace

Action sequence(std::vector<Action> steps) {
    double duration = 0;
    for (const Action& step : steps) duration += step.duration();
    return Action(std::make_shared<Chain>(share(std::move(steps)), 1, duration));
}

Action spawn(std::vector<Action> parts) {
    double duration = 0;
    for (const Action& part : parts) duration = std::max(duration, part.duration());
    return Action(std::make_shared<Together>(share(std::move(parts)), duration));
}

Action repeat(Action action, int times) {
    if (times <= 0) return {};
    const double duration = action.duration() * times;
    return Action(std::make_shared<Chain>(share({std::move(action)}), times, duration));
}

Action repeatForever(Action action) {
    // A round that takes no time would never let the tick end.
    if (action.duration() < kTimeSlack * 100) action = sequence(std::move(action), delay(kTickSeconds));
    return Action(std::make_shared<Chain>(share({std::move(action)}), kEndlessRounds, kForever));
}

Action atSpeed(Action action, std::function<float()> factor) {
    return Action(
        std::make_shared<Warped>(std::move(action), [factor = std::move(factor)](Playback& playback, double time) {
            // A negative factor counts as 0: the action can halt but not run backwards. The time
            // itself passes through unchanged.
            playback.pace = std::max(0.f, factor());
            return time;
        }));
}

Action ease(Action action, std::function<double(double)> curve) {
    const double duration = action.duration();
    // Neither length can be turned into a progress of 0 to 1, so the action is returned unbent.
    if (duration == 0 || duration == kForever) return action;
    return Action(
        std::make_shared<Warped>(std::move(action), [curve = std::move(curve), duration](Playback&, double time) {
            const double eased = curve(std::clamp(time / duration, 0.0, 1.0));
            // Only the curve's input is clamped; its result may leave 0 to 1 and overshoot. At 0.5
            // of 2 seconds, a curve value of 0.1 seeks to 0.2. An infinite or undefined value
            // falls back to the plain time.
            return std::isfinite(eased) ? eased * duration : time;
        }));
}

}  // namespace engine
