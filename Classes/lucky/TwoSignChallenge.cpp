/*
 * Keeps two signs and a home for each, so that the bobbing can be broken off at any point and the
 * signs still return to their places. `makeCTA` has to create them before `placeSign` can move
 * them.
 */
#include "lucky/TwoSignChallenge.h"

#include "core/Effects.h"
#include "core/Widgets.h"
#include "engine/Engine.h"

using namespace engine;

SpritePtr TwoSignChallenge::makeSign() const {
    return Sprite::fromFrame(namePrefix + "_question");
}

void TwoSignChallenge::placeSign(Side side, Vec2 home) {
    _signHomes[side] = home;
    _signs[side]->setPosition(home);
}

void TwoSignChallenge::animateCoinAt(Vec2 picked) {
    growMedalAt(picked, 0.05f, 0.3f);
}

void TwoSignChallenge::makeCTA() {
    for (const Side side : kSides) {
        _signs[side] = addAt(*this, makeSign(), {}, sceneScale, kEffectZ);
        _signs[side]->setOpacity(0);
    }
}

void TwoSignChallenge::reShowCTA(float wait) {
    const Action popIn = spawn(hintBeat(sceneScale), fadeIn(0.2f));
    for (const Side side : kSides) _signs[side]->run(sequence(delay(wait), popIn));
}

void TwoSignChallenge::beginCTAAnimation() {
    const Vec2 lift = signSize().at(0, 0.08f);
    const Action up = easeSineInOut(moveBy(1.05f, lift));
    // A full cycle takes 3 s on both sides, but the left sign starts downwards and the right one
    // upwards, so they do not bob in step.
    const Action down = easeSineInOut(moveBy(1.95f, -lift));
    for (const Side side : kSides) {
        Sprite& sign = *_signs[side];
        sign.stopAllActions();
        // The moves are relative, so an offset left from before would shift the whole bobbing.
        sign.setPosition(_signHomes[side]);
        sign.setScale(sceneScale);
        sign.run(fadeIn(0.3f));
        sign.run(repeatForever(side == Side::Left ? sequence(down, up) : sequence(up, down)));
    }
}

void TwoSignChallenge::chooseDisapear() {
    for (const Side side : kSides) {
        // The picked sign bursts and the other one shrinks.
        const float swell = side == gamble().pickedSide() ? 2.5f : 0.1f;
        _signs[side]->stopAllActions();
        // The signs are transparent after 0.2 s, so the return to normal size in the next 0.2 s is
        // not seen.
        _signs[side]->run(spawn(moveTo(0.3f, _signHomes[side]), fadeOut(0.2f),
                                sequence(scaleTo(0.2f, swell * sceneScale), scaleTo(0.2f, sceneScale))));
    }
}

void TwoSignChallenge::animateCTAAndNextRoud(float wait) {
    after(wait, [this] {
        beginCTAAnimation();
        playNextRound();
    });
}
