/*
 * Pops up a bubble with a multiple beside a cell, lets it swing for a while and has it remove
 * itself. The cell's place on the field decides the side, and with it both the bubble's frame and
 * its offset, so the two have to agree.
 */
#include "reels/MultiplierBubble.h"

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/Screen.h"
#include "engine/Engine.h"
#include "reels/FieldOrder.h"
#include "reels/SwingLabel.h"
#include "reels/VariedChoice.h"

using namespace engine;

namespace {

constexpr int kColourCount = 8;
constexpr int kBubbleSoundCount = 10;

SpritePtr getMultyBubbleIndex(int multiple, bool below, bool toTheRight) {
    // Frames 1 and 2 are for bubbles above the cell, 3 and 4 for those below; the even ones go to
    // the right.
    SpritePtr bubble = Sprite::fromFrame(fmt::format("multi_bubble{}", 1 + (below ? 2 : 0) + (toTheRight ? 1 : 0)));
    bubble->setCascadeOpacity(true);

    // Each colour of number is a font, while in the font of the "x" each digit is an "x" of that colour.
    VariedChoice colours;
    const std::string numberFont = fmt::format("fonts/multi_numbers{}.fnt", colours.next(0, kColourCount - 1));
    const LabelPtr number = bubble->addChild(Label::bitmap(numberFont, fmt::format("{}!", multiple)));
    const LabelPtr times =
        bubble->addChild(Label::bitmap("fonts/multi_x0to7.fnt", std::to_string(colours.next(0, kColourCount - 1))));

    const Size size = bubble->contentSize();
    const float timesWidth = times->contentSize().width;
    const float textWidth = timesWidth + number->contentSize().width;
    // The text fills at most 64% of the bubble: a text 160 wide in a bubble 100 wide gets a scale
    // of 0.4. Short texts stop at 0.5.
    const float scale = std::min(0.5f, 0.64f * size.width / textWidth);
    const float left = (size.width - scale * textWidth) / 2;
    times->setPosition(left + 0.1f * scale * timesWidth, size.height / 2);
    number->setPosition(left + scale * timesWidth, size.height / 2);
    for (const LabelPtr& label : {number, times}) {
        label->setAnchor({0, 0.5f});
        label->setScale(scale);
    }
    return bubble;
}

}  // namespace

void addMultiplierBubble(Node& field, int multiple, FieldCell cell, float seconds) {
    // Row 0 gets its bubble below the cell, and the last reel gets it on the left.
    const bool below = cell.row == 0;
    const bool toTheRight = cell.reel < kReelCount - 1;
    const SpritePtr bubble = field.addChild(getMultyBubbleIndex(multiple, below, toTheRight), kBubbleZ);
    const Vec2 position = cellPosition(cell) + Vec2((toTheRight ? 0.68 : -0.68) * symbolHorizontalPlace,
                                                    (below ? -0.4f : 0.6f) * bubble->contentSize().height);
    bubble->setPosition(position);
    bubble->setScale(0);
    bubble->run(sequence(scaleTo(0.1f, 1.1f * fScaleN), scaleTo(0.1f, fScaleN)));
    // Runs beside the growth above, which lasts 0.2 seconds, so the swing sets in just before that
    // ends.
    bubble->run(sequence(delay(0.18f), getAnimationForSwing(position, seconds), removeSelf()));
    // The sounds repeat after ten multiples: the first multiple plus 12 plays the third sound. The
    // multiple must not be below kFirstBubbleMultiple, or the offset turns negative.
    playEffect(Sound::MultiBubble1 + (multiple - kFirstBubbleMultiple) % kBubbleSoundCount);
}
