/*
 * Sets up one additive sprite on each reel's centre line and applies pictures, fades and resets to
 * the whole set.
 */
#include "reels/CylinderBars.h"

#include "core/Screen.h"
#include "engine/Engine.h"
#include "reels/FieldGeometry.h"

using namespace engine;

CylinderBars::CylinderBars() {
    for (int reel = 0; reel < kReelCount; ++reel) {
        bars[reel] = Sprite::create();
        bars[reel]->setPosition(getReelXPos(reel), winSize.height / 2);
        bars[reel]->setBlend(Blend::Additive);
        addChild(bars[reel]);
    }
    reset();
}

void CylinderBars::setPicture(const TexturePtr& picture) {
    // Without a picture the bars keep the one they have.
    if (!picture) return;
    for (const SpritePtr& each : bars) {
        each->setTexture(picture);
        // The scale depends on the texture's size, so it is worked out anew for each picture,
        // separately for width and height.
        each->setScale(reelSize.width / each->contentSize().width, reelSize.height / each->contentSize().height);
    }
}

void CylinderBars::fadeAll(float seconds) {
    for (const SpritePtr& each : bars) {
        // An action still running could otherwise work against the fade.
        each->stopAllActions();
        each->run(fadeOut(seconds));
    }
}

void CylinderBars::reset() {
    for (const SpritePtr& each : bars) {
        each->stopAllActions();
        each->setOpacity(0);
    }
}
