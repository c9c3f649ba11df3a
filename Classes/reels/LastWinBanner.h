#pragma once

#include "engine/nodes/Sprite.h"
#include "reels/LastWin.h"

/// The plate in the middle of the field that sums up a win. It goes after five seconds or when a reel of the next
/// spin stops, and at once when the next one comes.
class LastWinBanner : public engine::Node {
public:
    void show(const LastWin& lastWin);
    /// A plate without lines outlasts the first call.
    void hideLastWin();
    /// True when there is a plate to hide.
    bool hideAfter(float seconds);

private:
    void addTitles(const LastWin& lastWin);
    void addMultiple(double multiple);
    void addAmount(const LastWin& lastWin);
    void addRibbons(const LastWin& lastWin);
    void dismiss();

    engine::SpritePtr lastWinBanner;
    bool lastWinLocked = false;
};
