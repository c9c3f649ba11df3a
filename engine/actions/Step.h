#pragma once

#include <limits>
#include <memory>

#include "engine/actions/Action.h"

namespace engine {

class Node;

inline constexpr double kForever = std::numeric_limits<double>::infinity();
/// Durations come as floats, and a tenth of a second must not take a seventh tick for its rounding.
inline constexpr double kTimeSlack = 1e-5;

/// What the steps of one running action share.
struct Playback {
    Node& node;
    /// The action was stopped, perhaps by one of its own callbacks: nothing more may happen.
    bool stopped = false;
    bool removesNode = false;
    /// Seconds of the action per second of the game.
    double pace = 1;
};

/// One playing of an action: `begin`, any number of `seek`s, then `finish`.
class Step {
public:
    explicit Step(double duration) : _duration(duration > 0 ? duration : 0) {}
    virtual ~Step() = default;

    double duration() const { return _duration; }
    virtual std::unique_ptr<Step> clone() const = 0;

    virtual void begin(Playback&) {}
    /// Seconds since `begin`. An ease may go back, or overshoot either end.
    virtual void seek(Playback& playback, double time) = 0;
    virtual void finish(Playback& playback) = 0;

private:
    double _duration;
};

}  // namespace engine
