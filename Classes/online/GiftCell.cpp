/*
 * Draws the common parts of a friend zone row and opens the window that reports a request's
 * outcome.
 */
#include "online/GiftCell.h"

#include "core/VyxMultiWindow.h"
#include "core/Widgets.h"
#include "online/Portrait.h"
#include "world/WorldLayer.h"

using namespace engine;

// The frame comes first, since the positions below are fractions of the content size. Derived rows
// call this before they add buttons, because it makes the menu.
void GiftCell::initPlate(std::string_view frame, const std::string& friendId) {
    setFrame(frame);
    addAt(*this, Sprite::fromFrame("GetFreeCoins_object_01.png"), contentSize().at(0.5f, 1));
    addAt(*this, FramedPortrait::create("FrendZone_photo_02.png", 0.77f), contentSize().at(0.9f, 0.5f))
        ->getPhoto(friendId);
    menu = addChild(Menu::create());
}

void GiftCell::showOutcome(bool succeeded, std::string_view text) {
    WorldLayer* map = WorldLayer::getCurrentWorld();
    if (!map) return;
    const char* title = succeeded ? "CONGRATULATIONS" : "WARNING";
    VyxMultiWindow::initWithTitle(VyxMultiWindow::kOverMap, title, text, nullptr, {}, {"OK", "green"})
        ->addWithAnimationTo(*map);
}
