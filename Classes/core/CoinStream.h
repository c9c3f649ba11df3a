#pragma once

#include "engine/scene/Node.h"

/// Coins that fly one after another from one point of the parent to another, each on a curve of its own.
/// The stream removes itself when all have arrived.
class CoinStream : public engine::Node {
public:
    /// `speed` is in pixels a second; 0 is the usual one. `withSound` adds a chime at each arrival.
    static std::shared_ptr<CoinStream> streamWithNum(int count, engine::Vec2 from, engine::Vec2 to, double speed,
                                                     bool withSound);
    bool init(int count, engine::Vec2 from, engine::Vec2 to, double speed, bool withSound);
};
