/*
 * Builds a stopwatch picture with turning rays behind it and a number on its dial.
 */
#include "slot/hud/TourneyClock.h"

#include <algorithm>

#include "core/Effects.h"
#include "engine/Engine.h"
#include "slot/hud/Layout.h"

using namespace engine;

bool TourneyClock::init() {
    setTexture(textureCache().load("timer_01.png"));
    // The dial's centre lies a little below the picture's, and the rays and the number share it.
    const Vec2 dial = contentSize().at(0.5f, 0.44f);

    auto rays = addChild(Sprite::fromFrame("raysIAP_1.png"), -1);
    rays->setPosition(dial);
    // The rays become 1.7 times as wide as the watch.
    if (rays->hasPicture()) rays->setScale(1.7f * contentSize().width / rays->contentSize().width);
    rays->run(loopAnimation("LizardBodyAnim"));

    clockLabel = hud::addFigure(*this, "fonts/White.fnt", 0.85f, dial, 0.62f * contentSize().width);
    return true;
}

void TourneyClock::showSeconds(int seconds) {
    clockLabel->setText(std::to_string(std::max(seconds, 0)));
}
