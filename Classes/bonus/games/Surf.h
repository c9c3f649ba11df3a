#pragma once

#include "engine/nodes/Sprite.h"

/// The sea of the stone game: the ocean's murmur, two small waves that lap at the window's lower corners, and the big
/// wave that washes over the beach. It draws into the scene, whose z orders its parts share.
class Surf {
public:
    /// `scale` is that of the scene's pictures and `stretch` that of its background.
    Surf(engine::Node& scene, float scale, engine::Vec2 stretch);
    ~Surf();
    Surf(const Surf&) = delete;
    Surf& operator=(const Surf&) = delete;

    /// Sends the big wave. `covered` runs when it hides the whole beach, and `gone` when it has run back.
    void beginBigWave(std::function<void()> covered, std::function<void()> gone);

private:
    /// The wave stands highest and starts to draw back.
    void beginBigWaveAction(const engine::Node& wave);
    void fadeStaticWaves(int opacity);

    engine::Node& scene;
    engine::Vec2 stretch;
    std::vector<engine::SpritePtr> staticWaves;
    int oceanSound;
};
