/*
 * Spawns coins as children of the rain while it runs; each falls on its own action and then
 * removes itself. Switching off only stops new coins, and `update` goes on until no child is left.
 */
#include "core/CoinRain.h"

#include <numbers>

#include "core/Audio.h"
#include "core/Effects.h"
#include "core/Numbers.h"
#include "core/Preload.h"
#include "core/Random.h"
#include "core/Screen.h"
#include "core/Symbols.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kLastCoinSound = 5;
constexpr int kFramesPerCoin = 3;
constexpr double kFallSpeed = 430;
constexpr double kClinkChance = 0.4;

}  // namespace

SpritePtr makeTurningCoin(int kind) {
    SpritePtr coin = Sprite::fromFrame(fmt::format("c{}_01", kind));
    coin->run(loopAnimation(fmt::format("CoinAnim{}", kind)));
    return coin;
}

void playCoinJingle() {
    playEffect(Sound::Coins0 + randomRounded(kLastCoinSound));
}

double getMPS(double ratio) {
    // A ratio of 20 gives 40 - 10 = 30, and 60 gives 120 - 60 = 60. Since the sine is at most 1,
    // larger ratios stay at the cap.
    const int damping = roundToInt(ratio * std::sin(ratio / 60 * std::numbers::pi / 2));
    return std::min(roundToInt(2 * ratio - damping), 60);
}

std::shared_ptr<CoinRain> CoinRain::initWithRatio(double ratio) {
    return createNode<CoinRain>(ratio);
}

bool CoinRain::init(double ratio) {
    mps = getMPS(ratio);
    return true;
}

void CoinRain::setRunning(bool on) {
    running = on;
    if (!on) return;
    // Updates are requested here and not in `init`, as a rain that is off and has no coins removes
    // itself on its first update.
    scheduleUpdate();
    after(0.2f, playCoinJingle);
}

void CoinRain::update(float) {
    if (running && sideRandom() % kFramesPerCoin == 0) makeMonet();
    if (!running && childCount() == 0) removeFromParent();
}

void CoinRain::makeMonet() {
    const SpritePtr coin = addChild(makeTurningCoin(randomRounded(kCoinKinds - 1) + 1));
    coin->setScale(static_cast<float>(fScaleN * (0.8 + 0.6 * randomUnit())));

    const double band = symbolHorizontalPlace * kReelCount * 0.9;
    const double height = coin->contentSize().height;
    const double x = winSize.width / 2 + (0.5 - randomUnit()) * band;
    // Starting one to five coin heights above the window spreads the arrivals.
    const Vec2 start{x, winSize.height + height + 4 * height * randomUnit()};
    const Vec2 end{x, -height};
    const double speed = kFallSpeed * (1.3 - 0.6 * randomUnit());
    coin->setPosition(start);
    // The time follows from the distance, so a higher start does not make a coin faster.
    coin->run(sequence(moveTo(static_cast<float>(start.distanceTo(end) / speed), end), removeSelf()));

    if (randomUnit() < kClinkChance) {
        after(static_cast<float>(0.2 + 0.4 * randomUnit()),
              [] { playEffect(Sound::CoinSingle0 + randomRounded(kLastCoinSound)); });
    }
}
