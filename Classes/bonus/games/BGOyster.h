#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

/// An oyster of the seahorse game. It opens under a dragged seahorse, chews one that is dropped in, and shuts again.
class BGOyster : public engine::Sprite {
public:
    enum class State { Closed, Open, Eating };

    /// `index` counts from 0.
    static std::shared_ptr<BGOyster> initWithIndex(int index) { return engine::createNode<BGOyster>(index); }
    bool init(int index);

    State state() const { return currentState; }
    void setState(State state);
    /// Where a finger opens and feeds it, in its parent's space.
    engine::Rect mouth() const;

private:
    std::string framePattern;
    State currentState = State::Closed;
};
