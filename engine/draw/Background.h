#pragma once

#include <functional>
#include <memory>

namespace engine {

/// Work on pictures that is too slow for a frame, such as decoding and shrinking a large download. `work` runs on a
/// worker thread, a few at once, and must touch no service of the engine; the function that it gives back runs on the
/// main thread, between ticks, unless `owner` has expired by then. `owner` must be set.
void inBackground(std::function<std::function<void()>()> work, std::weak_ptr<const void> owner);

/// Runs what finished work gave back, in the order the work was given, and no more than a few in one tick.
void deliverBackground();
/// Blocks until all work given so far has finished; for scripted play, so that a run repeats exactly.
void waitForBackground();
/// Waits for the work under way and forgets what it gives back.
void dropBackground();

}  // namespace engine
