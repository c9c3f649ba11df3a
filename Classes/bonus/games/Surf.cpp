/*
 * Draws the sea at the foot of a scene: two small waves that lap without end, a looping ocean
 * sound, and a big wave on demand. beginBigWave chains the rise, the covered callback, the retreat
 * and the gone callback in one sequence. At the turn, beginBigWaveAction starts the foam and the
 * wet sand and hides the small waves, which come back when the big one has left.
 */
#include "bonus/games/Surf.h"

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/LocationAssets.h"
#include "core/Random.h"
#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

enum Z { kZWetSand = -1, kZStaticWaves = 2, kZBigWave = 10 };

constexpr float kWaveSeconds = 1.8f;

/// A line of foam on the big wave. Lengths are fractions of the wave's height.
struct Foam {
    float height;
    float slide;
    float slideSeconds;
};
// A line ends at height minus slide: 0, -0.05, -0.15 and -0.15, at or below the wave's lower edge.
// None takes longer than the 1.8 s of the retreat, so they finish before the wave is removed.
constexpr Foam kFoam[]{{0.5f, 0.5f, 1.8f}, {0.4f, 0.45f, 1.7f}, {0.25f, 0.4f, 1.5f}, {0.15f, 0.3f, 1.4f}};

/// Moves a wave by `rise` and back for ever, never quite at the same pace.
void lap(Node& wave, float rise) {
    const auto seconds = static_cast<float>(1.8 + 0.1 * randomUnit());
    const auto pause = static_cast<float>(0.025 + 0.03 * randomUnit());
    // A lap starts the next with the sign reversed, so the wave returns to the same level and
    // doesn't drift.
    wave.run(sequence(easeExponentialInOut(moveBy(seconds, {0, rise})), delay(pause),
                      call([&wave, rise] { lap(wave, -rise); })));
}

}  // namespace

Surf::Surf(Node& gameScene, float scale, Vec2 backgroundStretch)
    : scene(gameScene), stretch(backgroundStretch), oceanSound(loopEffect(Sound::OceanLoop)) {
    const SpritePtr left = addAt(scene, Sprite::fromFrame("bg1_static_wave2"), {}, scale, kZStaticWaves);
    left->setAnchor({0, 0});
    lap(*left, -0.25f * left->boundingBox().size.height);

    const SpritePtr right = addAt(scene, Sprite::fromFrame("bg1_static_wave1"), {}, scale, kZStaticWaves);
    const float rise = 0.25f * right->boundingBox().size.height;
    right->setAnchor({1, 0});
    // Starts a quarter of its height down and rises, while the left wave starts at 0 and sinks, so
    // the two move against each other.
    right->setPosition(winSize.width, -rise);
    lap(*right, rise);
    staticWaves = {left, right};
}

Surf::~Surf() {
    stopEffect(oceanSound);
}

void Surf::beginBigWave(std::function<void()> covered, std::function<void()> gone) {
    playEffect(Sound::WaveComing);
    Sprite& wave = *scene.addChild(Sprite::fromFrame("bg1_bigwave"), kZBigWave);
    wave.setScale(stretch.x, stretch.y);
    wave.setAnchor({0.5f, 0.1f});
    for (int i = 0; i < std::ssize(kFoam); ++i) {
        const SpritePtr foam = Sprite::fromFrame(fmt::format("bg1_bigwave_element{}", i + 1));
        addAt(wave, foam, wave.contentSize().at(0.5f, kFoam[i].height));
    }

    // Measured after setScale. With the anchor at a tenth, a wave 400 high spans -440 to -40 here
    // and is out of view.
    const Vec2 offshore(winSize.width / 2, -wave.boundingBox().size.height);
    const Action calm = call([this] {
        playEffect(Sound::WaveAfter);
        fadeStaticWaves(kOpaque);
    });
    wave.setPosition(offshore);
    wave.run(sequence(easeExponentialOut(moveTo(kWaveSeconds, winSize.at(0.5f, 0))), call(std::move(covered)),
                      call([this, &wave] { beginBigWaveAction(wave); }),
                      easeExponentialIn(moveTo(kWaveSeconds, offshore)), calm, call(std::move(gone)), removeSelf()));
}

void Surf::beginBigWaveAction(const Node& wave) {
    // The foam lines are the wave's only children, added in the order of kFoam, so index i matches
    // in both.
    const std::vector<NodePtr> lines = wave.children();
    for (int i = 0; i < std::ssize(kFoam); ++i) {
        const Action slide = moveBy(kFoam[i].slideSeconds, wave.contentSize().at(0, -kFoam[i].slide));
        lines[i]->run(sequence(easeExponentialIn(slide), removeSelf()));
    }
    fadeStaticWaves(0);

    const SpritePtr wetSand = scene.addChild(LocationLoadSprite(bonusGameAssetPath("bg1_wet_sand.jpg")), kZWetSand);
    // Stored at the background's resolution, whatever that is.
    const float across = winSize.width / std::max(wetSand->contentSize().width, 1.0f);
    // Fits the width and keeps the background's ratio of stretch: a window of 1024, a picture of
    // 512 and a stretch of (1, 1.1) give scales 2 and 2.2.
    wetSand->setScale(across, across * stretch.y / stretch.x);
    wetSand->setAnchor({0, 0});
    wetSand->setOpacity(0);
    // Lasts 3.8 s, so the sand goes on drying for 2 s after the wave's retreat of 1.8 s.
    wetSand->run(sequence(fadeIn(0.3f), easeSineIn(fadeOut(3.5f)), removeSelf()));
}

void Surf::fadeStaticWaves(int opacity) {
    for (const SpritePtr& wave : staticWaves) wave->run(fadeTo(0.3f, opacity));
}
