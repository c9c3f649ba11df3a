#pragma once

#include "engine/scene/Layer.h"

/// Asks the player for a review.
class AskReviewScene : public engine::Node {
public:
    // TODO: build the pop-up.
    static std::shared_ptr<AskReviewScene> create(int /*kind*/) { return nullptr; }
};
