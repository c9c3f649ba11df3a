#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Animation.h"
#include "engine/draw/Color.h"

/// The vocabulary of animation:
///
///     door->run(sequence(easeSineOut(moveTo(0.6f, shut)), delay(0.1f), call([this] { showResults(); })));
///
/// A step reads its start values when it starts and ends exactly on its target. Leftover time carries into the next
/// step, zero durations complete, and moves that run at once on one node add up.
namespace engine {

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
/// Along a cubic curve; the three points are in the parent's space.
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
Action scaleBy(float seconds, float factorX, float factorY);
/// The shorter way round. Degrees, clockwise.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);

/// From the node's present opacity to 0..255.
Action fadeTo(float seconds, int opacity);
inline Action fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}
inline Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

/// Plays the frames on a sprite. A null animation takes no time.
Action animate(AnimationPtr animation);
/// Moves a progress bar to 0..100.
Action progressTo(float seconds, float percent);
/// Hands `apply` the progress, 0 to 1, on every tick: for counters and whatever has no action of its own.
Action tween(float seconds, std::function<void(float progress)> apply);

Action delay(float seconds);
/// The callback may re-parent the node, or remove it or stop its actions, which drops the rest of the action.
Action call(std::function<void()> callback);
Action show();
Action hide();
Action place(Vec2 position);
/// Removes the node from its parent. Instant steps that follow in the same sequence still run.
Action removeSelf();

Action sequence(std::vector<Action> steps);
/// All at once; lasts as long as the longest.
Action spawn(std::vector<Action> parts);
template <class... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}
template <class... More>
Action spawn(Action first, More... more) {
    return spawn(std::vector<Action>{std::move(first), std::move(more)...});
}
Action repeat(Action action, int times);
Action repeatForever(Action action);
/// Runs at the pace that `factor` gives on each tick. Only as the outermost action.
Action atSpeed(Action action, std::function<float()> factor);

/// Bends an action's time by a curve that leads from (0, 0) to (1, 1).
Action ease(Action action, std::function<double(double)> curve);
Action easeSineIn(Action action);
Action easeSineOut(Action action);
Action easeSineInOut(Action action);
Action easeExponentialIn(Action action);
Action easeExponentialOut(Action action);
Action easeExponentialInOut(Action action);
Action easeBackIn(Action action);
Action easeBackOut(Action action);
Action easeBounceOut(Action action);

}  // namespace engine
