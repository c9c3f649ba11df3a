/*
 * Builds the level panel and moves its bar, either at once through `setPercentage` or gradually
 * through `setMainProgressBar` and `update`. The bar itself holds the present percentage, and the
 * two progress fields describe the running fill.
 */
#include "slot/hud/LevelGauge.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/Tables.h"
#include "engine/Engine.h"
#include "slot/hud/Layout.h"

using namespace engine;

namespace {

// In the panel's picture.
constexpr Vec2 kOrbSocket{62, 68};
constexpr Vec2 kBarCentre{222, 44};
constexpr Vec2 kLevelCentre{274, 80};
constexpr float kLevelRoom = 84;

constexpr float kFillPace = 0.3f;
constexpr int kFlareTag = 1;

}  // namespace

double getLevelProgress() {
    // The cast comes before the division, which would otherwise drop the fraction if both sides
    // are whole numbers.
    return static_cast<double>(_cData->XP) / levelXP[_cData->stageCount];
}

std::shared_ptr<LevelGauge> LevelGauge::addTo(Node& layer) {
    auto gauge = layer.addChild(std::make_shared<LevelGauge>());
    gauge->setFrame("levels_01.png");
    hud::standOnBottom(*gauge, hud::kLevelColumn);

    gauge->progressBar = gauge->addChild(ProgressBar::create(Sprite::fromFrame("levels_02.png")), 1);
    gauge->progressBar->setPosition(kBarCentre);
    gauge->levelLabel = hud::addFigure(*gauge, "fonts/GreenGradient.fnt", 0.62f, kLevelCentre, kLevelRoom);
    gauge->orbTarget = gauge->addChild(Sprite::fromFrame("orb_effect_1.png"), 30);
    gauge->orbTarget->setScale(2 * kOrbScale);
    gauge->orbTarget->setPosition(kOrbSocket);
    gauge->showLevel();
    return gauge;
}

void LevelGauge::showLevel() {
    levelLabel->setText(std::to_string(playerLevel()));
}

void LevelGauge::setPercentage(float percent) {
    // Ends a running fill, which would otherwise move the bar on from the new value.
    unscheduleUpdate();
    progressBar->setPercentage(percent);
}

void LevelGauge::setMainProgressBar(float percent, float seconds) {
    progressTarget = std::clamp(percent, 0.0f, 100.0f);
    // From 20 to 80 with `seconds` 2 this is 60 / 2 * 0.3 = 9 percent a second, so the fill takes
    // about 6.7 seconds.
    progressStep = (progressTarget - percentage()) / seconds * kFillPace;
    scheduleUpdate();
}

void LevelGauge::update(float seconds) {
    const float next = percentage() + progressStep * seconds;
    if (progressStep <= 0 || next >= progressTarget) {
        setPercentage(progressTarget);
    } else {
        // Goes to the bar directly, since the gauge's own `setPercentage` would stop the updates
        // after one step.
        progressBar->setPercentage(next);
    }
}

Vec2 LevelGauge::orbPosition() const {
    return toParent().apply(kOrbSocket);
}

void LevelGauge::flareOrb() {
    // An orb that lands during a flare starts it again instead of adding a second one.
    orbTarget->stopActionsByTag(kFlareTag);
    orbTarget->run(animate(animationCache().find("OrbAnim")), kFlareTag);
}
