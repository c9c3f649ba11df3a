#include "reels/CylinderBars.h"

#include "core/Screen.h"
#include "engine/Engine.h"
#include "reels/FieldGeometry.h"

using namespace engine;

CylinderBars::CylinderBars() {
    for (int reel = 0; reel < kReelCount; ++reel) {
        _bars[reel] = Sprite::create();
        _bars[reel]->setPosition(reelX(reel), winSize.height / 2);
        _bars[reel]->setBlend(Blend::Additive);
        addChild(_bars[reel]);
    }
    reset();
}

void CylinderBars::setPicture(const TexturePtr& picture) {
    if (!picture) return;
    for (const SpritePtr& each : _bars) {
        each->setTexture(picture);
        each->setScale(reelSize.width / each->contentSize().width, reelSize.height / each->contentSize().height);
    }
}

void CylinderBars::fadeAll(float seconds) {
    for (const SpritePtr& each : _bars) {
        each->stopAllActions();
        each->run(fadeOut(seconds));
    }
}

void CylinderBars::reset() {
    for (const SpritePtr& each : _bars) {
        each->stopAllActions();
        each->setOpacity(0);
    }
}
