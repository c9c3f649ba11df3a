/*
 * Stacks a stretched background, particle surf along the shore, and clouds and gulls that cross
 * the sky without end. Clouds and gulls both go through addDrifting, which starts a sprite part of
 * the way across and then repeats full crossings. init also derives the trim scale from the
 * background, so trimScale has its real value only afterwards.
 */
#include "world/Seascape.h"

#include "core/Effects.h"
#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

/// The trim is drawn this many times as large as the background.
constexpr float kTrimMagnification = 1.775f;
constexpr float kShoreHeight = 0.115f;
constexpr int kGullFrames = 8;

/// Something that crosses the sky from left to right, again and again.
struct Drifter {
    /// As shares of the window.
    Vec2 start;
    float scale;
    float secondsToCross;
};

constexpr Drifter kClouds[]{{{0.27f, 0.79f}, 0.72f, 170}, {{0.62f, 0.7f}, 0.6f, 260}, {{0.9f, 0.8f}, 0.66f, 200}};
constexpr Drifter kGulls[]{{{0.66f, 0.76f}, 0.6f, 46}, {{0.63f, 0.8f}, 0.45f, 46}, {{0.3f, 0.7f}, 0.5f, 58}};

SpritePtr addDrifting(Node& sky, std::string_view frame, const Drifter& drifter) {
    const Vec2 start = winSize.at(drifter.start.x, drifter.start.y);
    const SpritePtr sprite = addAt(sky, Sprite::fromFrame(frame), start, drifter.scale * fScaleN);
    // Half a width beyond either edge hides the sprite completely, so the jump back to the entry
    // is not seen.
    const float margin = sprite->boundingBox().size.width / 2;
    const Vec2 entry{-margin, start.y};
    const Vec2 exit{winSize.width + margin, start.y};
    // The first, partial crossing keeps the normal speed. In a window 1000 wide, a sprite 200 wide
    // starting at 270 has 830 of 1200 left, so about 118 of 170 seconds.
    const float secondsLeft = drifter.secondsToCross * (exit.x - start.x) / (exit.x - entry.x);
    // The sprite owns its actions, so capturing a shared pointer to it here would form a cycle
    // that never frees it.
    const auto keepCrossing = [node = sprite.get(),
                               lap = sequence(place(entry), moveTo(drifter.secondsToCross, exit))] {
        node->run(repeatForever(lap));
    };
    sprite->run(sequence(moveTo(secondsLeft, exit), call(keepCrossing)));
    return sprite;
}

}  // namespace

bool Seascape::init() {
    const SpritePtr background = addChild(stretchedOverWindow(Sprite::fromFile("background.jpg")));
    // The background may be stretched unevenly; the smaller factor is used so that the trim keeps
    // its proportions and does not outgrow either direction.
    _trimScale = std::min(background->scaleX(), background->scaleY()) / kTrimMagnification;
    addSurf();
    addClouds();
    addGulls();
    return true;
}

void Seascape::addSurf() {
    addAt(*this, createAutoRemoveParticle("sea_bottom.plist"), winSize.at(0.5f, kShoreHeight), fScaleN);
    for (const float across : {0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.f}) {
        addAt(*this, createAutoRemoveParticle("Particles/beach_2R.plist"), winSize.at(across, kShoreHeight), fScaleN);
    }
}

void Seascape::addClouds() {
    int number = 0;
    // The first cloud takes sky_cloud_1.png, so the order of kClouds chooses the pictures.
    for (const Drifter& cloud : kClouds) addDrifting(*this, fmt::format("sky_cloud_{}.png", ++number), cloud);
}

void Seascape::addGulls() {
    for (const Drifter& gull : kGulls) {
        // The larger bird beats more slowly, so the flock does not keep time.
        const Action beat = animate(createFrameAnimation("gull_%d.png", 0, kGullFrames, 1.3f * gull.scale));
        // Three beats and a pause of 1.2 seconds repeat on their own, beside the crossing that
        // addDrifting has already started.
        addDrifting(*this, "gull_1.png", gull)->run(repeatForever(sequence(repeat(beat, 3), delay(1.2f))));
    }
}
