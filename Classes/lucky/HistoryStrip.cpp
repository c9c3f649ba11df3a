/*
 * Shows past results as a row of icons beside a caption. init creates everything invisible,
 * beginAnimationAction1 reveals it in turn, and addHistory appends one icon. The deque keeps the
 * icons oldest first.
 */
#include "lucky/HistoryStrip.h"

#include "engine/Engine.h"

using namespace engine;

namespace {

/// From one icon to the next, in icon widths.
constexpr float kIconPitch = 1.12f;
constexpr float kChangeSeconds = 0.2f;

}  // namespace

bool HistoryStrip::init(const lrHistoryType& history) {
    setFrame("lucky_lastwon_label");
    setOpacity(0);
    for (int index = 0; index < history.num; ++index) addLRHistory(history, index);
    return true;
}

SpritePtr HistoryStrip::addLRHistory(const lrHistoryType& history, int index) {
    const bool right = history.data[index] == lrHistoryType::kRight;
    SpritePtr icon = addChild(Sprite::fromFrame(right ? "lucky_lastwon_R" : "lucky_lastwon_L"), 1);
    // Index kLength - 1 is 0 places out, beside the caption, and index 0 is the farthest.
    const auto placesOut = static_cast<float>(lrHistoryType::kLength - 1 - index);
    icon->setPosition(contentSize().at(1.25f, 0.5f) + icon->contentSize().at(placesOut * kIconPitch, 0));
    icon->setOpacity(0);
    historyIcons.push_back(icon);
    return icon;
}

void HistoryStrip::beginAnimationAction1() {
    if (historyIcons.empty()) return;
    run(fadeIn(kSecondsPerIcon));
    float wait = kSecondsPerIcon;
    for (const SpritePtr& icon : historyIcons) {
        icon->run(sequence(delay(wait), fadeIn(kSecondsPerIcon)));
        wait += kSecondsPerIcon;
    }
}

void HistoryStrip::addHistory(const lrHistoryType& history) {
    // With no icons beginAnimationAction1 returned early, so the caption is still invisible.
    if (historyIcons.empty()) run(fadeIn(kChangeSeconds));
    // Read before the oldest icon is popped, because the delay below depends on it too.
    const bool wasFull = iconCount() == lrHistoryType::kLength;
    if (wasFull) {
        historyIcons.front()->run(sequence(fadeOut(kChangeSeconds), removeSelf()));
        historyIcons.pop_front();
        for (const SpritePtr& icon : historyIcons) {
            icon->run(moveBy(kChangeSeconds, icon->contentSize().at(kIconPitch, 0)));
        }
    }
    // On a full strip the new icon waits until the others have nearly finished their 0.2 second
    // move out of its place.
    addLRHistory(history, history.num - 1)->run(sequence(delay(wasFull ? 0.18f : 0), fadeIn(kChangeSeconds)));
}
