#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

/// The level panel of the bottom display: the level's number, a bar of the progress through it, and the orb on which
/// flying orbs land. The main display and the free-spin display each have one.
class LevelGauge : public engine::Sprite {
public:
    /// The size of an orb, as a multiple of `fScaleN`.
    static constexpr float kOrbScale = 0.43f;

    /// Stands a gauge in its place in a bottom display.
    static std::shared_ptr<LevelGauge> addTo(engine::Node& layer);

    /// Shows the player's level.
    void showLevel();
    float percentage() const { return progressBar->percentage(); }
    /// At once.
    void setPercentage(float percent);
    /// A rise takes a good three times `seconds`; a fall is shown on the next tick.
    void setMainProgressBar(float percent, float seconds);

    /// In the window, while the display is at rest.
    engine::Vec2 orbPosition() const;
    /// The orb flares up to greet a flight.
    void flareOrb();

private:
    void update(float seconds) override;

    std::shared_ptr<engine::ProgressBar> progressBar;
    engine::LabelPtr levelLabel;
    engine::SpritePtr orbTarget;
    float progressTarget = 0;
    float progressStep = 0;  ///< Percent a second.
};

/// The experience earned, as a fraction of what completes the level.
double getLevelProgress();
