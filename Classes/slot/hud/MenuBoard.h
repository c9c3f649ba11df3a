#pragma once

#include <functional>

#include "engine/input/Menu.h"
#include "engine/nodes/Sprite.h"

/// In the board's order from the top; the cross comes last.
enum class MenuEntry { PayTable, Lobby, Inbox, Friends, Settings, RateUs, Close };

/// The slot scene's menu, a board that slides in from the right edge. It takes no choice while it moves.
class MenuBoard : public engine::Sprite {
public:
    using Choose = std::function<void(MenuEntry)>;

    bool init(const Choose& choose);

    /// Pins a badge with the number of waiting gifts to the board.
    void showGiftCount(int count);
    /// Slides out, removes itself and calls `gone`.
    void close(std::function<void()> gone);

private:
    float shownWidth() const { return boundingBox().size.width; }

    engine::MenuPtr menu;
    std::vector<engine::MenuItemPtr> menuBoardItems;
};
