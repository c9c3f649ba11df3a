#pragma once

#include <deque>

#include "core/History.h"
#include "engine/nodes/Sprite.h"

/// The caption on the gamble's panel, followed by an icon for each side on which the prize lay lately, the newest
/// nearest to it. It starts out invisible.
class HistoryStrip : public engine::Sprite {
public:
    /// From one icon's fade-in to the next one's.
    static constexpr float kSecondsPerIcon = 0.1f;

    bool init(const lrHistoryType& history);

    int iconCount() const { return static_cast<int>(historyIcons.size()); }
    /// Fades in the caption and then the icons, oldest first.
    void beginAnimationAction1();
    /// Shows the entry that `history` has just gained. A full strip drops its oldest icon and moves up.
    void addHistory(const lrHistoryType& history);

private:
    engine::SpritePtr addLRHistory(const lrHistoryType& history, int index);

    std::deque<engine::SpritePtr> historyIcons;
};
