#pragma once

#include "core/TourneyMode.h"
#include "engine/nodes/Sprite.h"

/// What the player looks at on the way into a location: a tip, the loading bar and, for a tourney, its rules.
class LoadingBoard : public engine::Sprite {
public:
    bool init(TourneyMode mode);

    /// Does nothing for casual play, or when rules are shown already.
    void showRules(TourneyMode mode);
    engine::ProgressBar& bar() { return *progressBar; }

private:
    std::shared_ptr<engine::ProgressBar> progressBar;
    bool showsRules = false;
};
