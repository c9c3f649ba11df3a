#pragma once

#include "engine/nodes/Sprite.h"

struct _particle;

/// A seahorse of the oyster game. It swims on its place in an orbit, whose child it is, unless the player has taken it
/// off. Points are in the orbit's space.
class Seahorse : public engine::Node {
public:
    /// Picks one of the colours at random.
    bool init(float pictureScale);

    /// On each frame, with its place in the orbit.
    void follow(const _particle& place);

    bool isEaten() const { return state == State::Eaten; }
    bool canBeGrabbedAt(engine::Vec2 point) const;
    void grab();
    void dragTo(engine::Vec2 point);
    /// It glides back to its place.
    void letGo();
    /// It shrinks away into `mouth`; `then` runs when it has been swallowed.
    void feedTo(engine::Vec2 mouth, std::function<void()> then);
    /// An eaten one slips out again and glides back to its place.
    void escape();

private:
    enum class State { Swimming, Held, LetGo, Fed, Eaten };

    bool isOutOfSight(engine::Vec2 point) const;

    engine::SpritePtr body;
    float bodyScale = 1;
    State state = State::Swimming;
};
