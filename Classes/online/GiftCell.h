#pragma once

#include <string>

#include "engine/input/Menu.h"
#include "engine/nodes/Sprite.h"

/// What the two kinds of row in the friend zone share: a plate with a divider and the friend's picture, a menu for the
/// row's buttons, and the window that tells how a request ended.
class GiftCell : public engine::Sprite {
protected:
    static constexpr const char* kCaptionFont = "fonts/PinkLight.fnt";
    static constexpr const char* kNameFont = "fonts/Yellow.fnt";
    /// The least at which a friend's name reads in the smallest window.
    static constexpr float kLeastNameScale = 0.26f;

    void initPlate(std::string_view frame, const std::string& friendId);
    /// Over the map; nowhere when the player has left it.
    static void showOutcome(bool succeeded, std::string_view text);

    engine::MenuPtr menu;
};
