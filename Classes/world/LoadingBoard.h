#pragma once

#include <span>

#include "core/TourneyMode.h"
#include "engine/nodes/Sprite.h"

/// What the player looks at on the way into a location: a tip, the loading bar, and below them either a ship
/// that sails for the island as the bar fills or, for a tourney, the rules.
class LoadingBoard : public engine::Sprite {
public:
    /// `location` counts from 0.
    bool init(int location, TourneyMode mode);

    /// The lines of which the board shows one, chosen at random.
    static std::span<const char* const> tips();

    /// Does nothing for casual play, or when rules are shown already.
    void showRules(TourneyMode mode);
    float percentage() const { return progressBar->percentage(); }
    void setPercentage(float percent);

private:
    void addVoyage(int location);

    std::shared_ptr<engine::ProgressBar> progressBar;
    engine::NodePtr voyage;
    engine::SpritePtr ship;
};
