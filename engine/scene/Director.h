#pragma once

#include <deque>
#include <optional>

#include "engine/scene/Layer.h"

namespace engine {

class Texture;

/// How one scene gives way to the next.
struct Transition {
    enum class Kind { Cut, Fade, CrossFade };

    Kind kind = Kind::Cut;
    float seconds = 0;
    Color color = kBlack;

    /// Out to a colour in the first half, in from it in the second.
    static Transition fade(float seconds, Color color = kBlack) { return {Kind::Fade, seconds, color}; }
    static Transition crossFade(float seconds) { return {Kind::CrossFade, seconds}; }
};

/// Keeps the stack of scenes and moves the one on top through time.
///
/// A change takes effect at the end of the tick, or once a running transition is over. In a transition both scenes
/// are on stage, the new one having entered before the old one exits, and neither gets touches. A change waits at its
/// start for the new scene's pictures, but no longer than `kLongestWaitForPictures`.
class Director {
public:
    /// In seconds of ticks. Past it the change goes on, and what it lacks is decoded where it is first drawn: one slow
    /// frame rather than a screen that never comes.
    static constexpr double kLongestWaitForPictures = 2;

    Size winSize() const { return _winSize; }
    /// The scene on top; in a transition, the incoming one. Null before the first.
    ScenePtr runningScene() const { return _stack.empty() ? nullptr : _stack.back(); }
    /// A change has been asked for or is under way.
    bool isChangingScene() const { return _passage || !_changes.empty(); }

    /// Also runs the first scene. A null scene is ignored.
    void replaceScene(ScenePtr scene, Transition transition = {});
    /// The scene below exits and its actions and timers wait, until the pop makes it enter again.
    void pushScene(ScenePtr scene, Transition transition = {});
    void popScene(Transition transition = {});

    /// While stopped, the host neither ticks nor draws.
    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }

    // What the runtime calls.

    /// Takes every scene down and starts afresh for a window of this size.
    void reset(Size winSize);
    /// One tick: actions, updates and timers, then scene changes.
    void advance();
    void record(DrawList& list);
    /// Keeps a removed node alive until the tick is over.
    void retire(NodePtr node) { _retired.push_back(std::move(node)); }
    void releaseRetired();

private:
    struct Change {
        enum class Kind { Replace, Push, Pop } kind;
        ScenePtr scene;
        Transition transition;
    };
    struct Passage {
        ScenePtr outgoing;
        bool outgoingIsKept = false;
        Transition transition;
        double elapsed = 0;
        /// For the new scene's pictures, before the transition began.
        double waited = 0;
        std::shared_ptr<Texture> incomingPicture;
    };

    void advanceNodes();
    void begin(Change change);
    void dismiss(const ScenePtr& scene, bool kept);
    void recordPassage(DrawList& list);
    bool awaitsPictures(Node& scene);
    /// Whether the passage is still to wait for the new scene's pictures; counts the tick if so.
    bool holdsPassage();

    Size _winSize;
    std::vector<ScenePtr> _stack;
    std::deque<Change> _changes;
    std::optional<Passage> _passage;
    std::vector<NodePtr> _retired;
    bool _animating = true;
};

Director& director();

}  // namespace engine
