/*
 * Builds a rising, wiggling fade out of short curves, and uses it for amounts that remove
 * themselves when it ends.
 */
#include "reels/SwingLabel.h"

#include "core/Screen.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kWiggles = 10;
constexpr float kRisePerWiggle = 8;
constexpr int kLabelZ = 10;

}  // namespace

Action getAnimationForSwing(Vec2 position, float seconds) {
    std::vector<Action> wiggles;
    for (int i = 0; i < kWiggles; ++i) {
        // The bend is 1 point to the right and left in turn. These are places, not offsets, so
        // `position` must be where the node stands.
        const Vec2 control = position + Vec2(i % 2 == 0 ? 1 : -1, kRisePerWiggle / 2);
        position.y += kRisePerWiggle;
        // The ten curves take 10/6 of `seconds`, so the node has risen 48 of its 80 points when
        // the fade is complete.
        wiggles.push_back(bezierTo(seconds / 6, control, control, position));
    }
    return spawn(sequence(std::move(wiggles)), sequence(fadeIn(0.7f * seconds), easeSineIn(fadeOut(0.3f * seconds))));
}

void addSwingLabel(Node& parent, Vec2 position, std::string_view text, float seconds, bool pulse) {
    const LabelPtr label = parent.addChild(Label::bitmap("fonts/red1.fnt", text), kLabelZ);
    label->setPosition(position);
    label->setScale(pulse ? 0.05f : 0.6f * fScaleN);
    label->run(sequence(getAnimationForSwing(position, seconds), removeSelf()));
    if (pulse) label->run(sequence(scaleTo(0.1f * seconds, 0.6f * fScaleN), scaleTo(0.1f * seconds, 0.5f * fScaleN)));
}
