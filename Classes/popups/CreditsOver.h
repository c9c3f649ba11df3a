#pragma once

#include "engine/scene/Node.h"

/// Tells the player that the credits have run out and offers the shop. It is built around its own origin; the slot
/// scene centres it, and takes it away again after either answer.
class CreditsOver : public engine::Node {
public:
    static std::shared_ptr<CreditsOver> createCredits();
    bool init();
};
