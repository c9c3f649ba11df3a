// The actions that change one property of a node, at once or over time.

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/actions/Actions.h"
#include "engine/actions/Step.h"
#include "engine/nodes/Sprite.h"

namespace engine {
namespace {

/// `prepare(node)` reads the start values and returns what applies a progress of 0 to 1.
template <class Prepare>
class Tween final : public Step {
public:
    Tween(double duration, Prepare prepare) : Step(duration), _prepare(std::move(prepare)) {}

    // Copies the recipe, not the start values; the clone reads its own in `begin`.
    std::unique_ptr<Step> clone() const override { return std::make_unique<Tween>(duration(), _prepare); }
    // `_apply` is empty until here, so `begin` must come before any `seek` or `finish`.
    void begin(Playback& playback) override { _apply.emplace(_prepare(playback.node)); }
    void seek(Playback&, double time) override {
        // Without a duration there is nothing to divide by, and `finish` does all the work. The
        // progress is not clamped, so an overshooting ease reaches the property.
        if (duration() > 0) (*_apply)(static_cast<float>(time / duration()));
    }
    void finish(Playback&) override { (*_apply)(1.f); }

private:
    Prepare _prepare;
    std::optional<std::invoke_result_t<Prepare, Node&>> _apply;
};

// An effect that takes no time. It belongs to `finish`, because `seek` may come many times or not
// at all.
class Instant final : public Step {
public:
    explicit Instant(std::function<void(Playback&)> effect) : Step(0), _effect(std::move(effect)) {}

    std::unique_ptr<Step> clone() const override { return std::make_unique<Instant>(_effect); }
    void seek(Playback&, double) override {}
    void finish(Playback& playback) override { _effect(playback); }

private:
    std::function<void(Playback&)> _effect;
};

template <class Prepare>
Action makeTween(double seconds, Prepare prepare) {
    return Action(std::make_shared<Tween<Prepare>>(seconds, std::move(prepare)));
}

Action instant(std::function<void(Playback&)> effect) {
    return Action(std::make_shared<Instant>(std::move(effect)));
}

Vec2 blend(Vec2 from, Vec2 to, float progress) {
    // `std::lerp` gives exactly `to` at 1 and extends the line beyond both ends, as an
    // overshooting ease needs.
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

int blend(int from, int to, float progress) {
    const float exact = std::lerp(static_cast<float>(from), static_cast<float>(to), progress);
    // Rounded, then held within the range of an opacity: from 200 to 255 at progress 1.2 gives
    // 266, which becomes 255.
    return std::clamp(static_cast<int>(std::lround(exact)), 0, kOpaque);
}

/// Follows `path(start, progress)`. Whatever else moves the node meanwhile is carried along, so moves add up.
template <class Path>
Action travel(float seconds, Path path) {
    return makeTween(seconds, [path](Node& node) {
        return [&node, path, start = node.position(), last = node.position(), drift = Vec2()](float progress) mutable {
            // What the node moved since this action last placed it was done by others, and is kept
            // in `drift`. Take moves by 10 and by 20 at half time: the first sets 5, the second
            // finds a drift of 5 and sets 15. At the end they set 20 and then 30, the sum of both.
            drift += node.position() - last;
            last = path(start, progress) + drift;
            node.setPosition(last);
        };
    });
}

// The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
Vec2 cubic(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t) {
    const float rest = 1 - t;
    return start * (rest * rest * rest) + control1 * (3 * rest * rest * t) + control2 * (3 * rest * t * t) +
           end * (t * t * t);
}

template <class Target>
Action rescale(float seconds, Target target) {
    // The target is worked out once from the starting scale, so `scaleBy` does not compound from
    // tick to tick.
    return makeTween(seconds, [target](Node& node) {
        const Vec2 start{node.scaleX(), node.scaleY()};
        return [&node, start, end = target(start)](float progress) {
            const Vec2 scale = blend(start, end, progress);
            node.setScale(scale.x, scale.y);
        };
    });
}

}  // namespace

// Even an empty action has a prototype, so the methods below need no null check.
Action::Action() : Action(delay(0)) {}

double Action::duration() const {
    return _prototype->duration();
}

// Playing changes a step, so each run gets a clone and the shared prototype is never begun.
std::unique_ptr<Step> Action::instantiate() const {
    return _prototype->clone();
}

Action moveTo(float seconds, Vec2 position) {
    return travel(seconds, [=](Vec2 start, float t) { return blend(start, position, t); });
}

Action moveBy(float seconds, Vec2 offset) {
    return travel(seconds, [=](Vec2 start, float t) { return start + offset * t; });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return travel(seconds, [=](Vec2 start, float t) { return cubic(start, control1, control2, end, t); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return rescale(seconds, [=](Vec2) { return Vec2(scaleX, scaleY); });
}

Action scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action scaleBy(float seconds, float factorX, float factorY) {
    return rescale(seconds, [=](Vec2 start) { return Vec2(start.x * factorX, start.y * factorY); });
}

Action rotateTo(float seconds, float degrees) {
    return makeTween(seconds, [degrees](Node& node) {
        // The remainder lies within -180 to 180. From 350 to 10 it is 20, so the rotation runs
        // from -10, the same angle as 350, up to 10 and ends on the very number asked for.
        const float turn = std::remainder(degrees - node.rotation(), 360.f);
        return [&node, degrees, turn](float t) { node.setRotation(degrees - turn * (1 - t)); };
    });
}

Action rotateBy(float seconds, float degrees) {
    return makeTween(seconds, [degrees](Node& node) {
        return [&node, degrees, start = node.rotation()](float t) { node.setRotation(start + degrees * t); };
    });
}

Action fadeTo(float seconds, int opacity) {
    return makeTween(seconds, [opacity](Node& node) {
        return [&node, opacity, start = node.opacity()](float t) { node.setOpacity(blend(start, opacity, t)); };
    });
}

Action animate(AnimationPtr animation) {
    if (!animation || animation->frames.empty()) return {};
    // Done while the action is being made, before it is played. Null frames are passed over.
    for (const FramePtr& frame : animation->frames) {
        if (frame) frame->texture->expect();
    }
    return makeTween(animation->duration(), [animation](Node& node) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        // On a node that is not a sprite, the action takes its time and changes nothing.
        FramePtr original = sprite && animation->restoreOriginalFrame ? sprite->frame() : nullptr;
        return [sprite, animation, original](float t) {
            if (!sprite) return;
            const int count = static_cast<int>(animation->frames.size());
            // With four frames, progress 0.6 shows frame 2. Progress 1 would give index 4 and is
            // held at 3, the last one.
            const int index = std::clamp(static_cast<int>(t * static_cast<float>(count)), 0, count - 1);
            sprite->setFrame(t >= 1 && original ? original : animation->frames[index]);
        };
    });
}

Action progressTo(float seconds, float percent) {
    return makeTween(seconds, [percent](Node& node) {
        // As in `animate`, a node of another kind only lets the time pass.
        auto* bar = dynamic_cast<ProgressBar*>(&node);
        return [bar, percent, start = bar ? bar->percentage() : 0.f](float t) {
            if (bar) bar->setPercentage(std::lerp(start, percent, t));
        };
    });
}

Action tween(float seconds, std::function<void(float)> apply) {
    return makeTween(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action delay(float seconds) {
    // The work is in the duration; there is nothing to apply.
    return makeTween(seconds, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> callback) {
    // An empty function would throw when called, so it becomes an action that does nothing.
    if (!callback) return {};
    return instant([callback = std::move(callback)](Playback&) { callback(); });
}

Action show() {
    return instant([](Playback& playback) { playback.node.setVisible(true); });
}

Action hide() {
    return instant([](Playback& playback) { playback.node.setVisible(false); });
}

Action place(Vec2 position) {
    return instant([position](Playback& playback) { playback.node.setPosition(position); });
}

Action removeSelf() {
    // Only leaves a mark in the shared playback. The node stays in place here, so later steps can
    // still use it.
    return instant([](Playback& playback) { playback.removesNode = true; });
}

}  // namespace engine
