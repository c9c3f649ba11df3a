#pragma once

#include "engine/nodes/Sprite.h"

/// A coin of the shared sheet that turns for ever; `kind` is 1 to `kCoinKinds`.
engine::SpritePtr makeTurningCoin(int kind);

/// One of the sounds of many coins at once.
void playCoinJingle();

/// The coin rate that goes with a win of `ratio` times the bet; at most 60.
double getMPS(double ratio);

/// Coins that fall over the reels while it is switched on. Once it is off and the last has fallen, it removes itself.
class CoinRain : public engine::SpriteBatch {
public:
    /// The new rain is off.
    static std::shared_ptr<CoinRain> initWithRatio(double ratio);
    bool init(double ratio);

    void setRunning(bool on);

    /// Clearing this is as good as `setRunning(false)`; setting it resumes a rain without the start sound.
    bool running = false;
    /// Tells how rich the win was. The rain falls at the same pace whatever it says.
    double mps = 0;

protected:
    void update(float seconds) override;

private:
    void makeMonet();
};
