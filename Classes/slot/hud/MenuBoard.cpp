/*
 * Builds the menu board outside the window's right edge, slides it in, and reports each pressed
 * entry through one callback. The menu is switched on when the board has arrived and off again as
 * soon as it starts to leave.
 */
#include "slot/hud/MenuBoard.h"

#include <array>

#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "slot/hud/Layout.h"

using namespace engine;

namespace {

// The order must match `MenuEntry`, because an entry's index is cast to it: "INBOX" at 2 reports
// `MenuEntry::Inbox`.
constexpr std::array kEntryTexts{"PAY TABLE", "LOBBY", "INBOX", "FRIENDS", "SETTINGS", "RATE US"};
constexpr float kSlideSeconds = 0.5f;

// In the board's picture.
constexpr Vec2 kFirstEntry{231, 788};
constexpr float kEntryPitch = 135;
constexpr Vec2 kCross{56, 868};

}  // namespace

bool MenuBoard::init(const Choose& choose) {
    setFrame("menu_board.png");
    setScale(hud::pictureScale());
    // The left side starts on the window's right edge, so a slide by one shown width brings the
    // board in completely. The scale must be set before, as `shownWidth` includes it.
    setPosition(winSize.width + shownWidth() / 2, winSize.height / 2);
    // Taps between the entries must not reach the controls underneath.
    addAt(*this, MenuItem::area(contentSize()), contentSize().center())->setName("menu_board.png");

    menu = addChild(Menu::create());
    for (int i = 0; i < std::ssize(kEntryTexts); ++i) {
        // The callback is copied into each button, since the reference ends with `init`.
        auto item = makeButton("menu_btn.png", [choose, i] { choose(static_cast<MenuEntry>(i)); });
        item->setPosition(kFirstEntry - Vec2(0, kEntryPitch * i));
        const Size size = item->contentSize();
        hud::addFigure(*item, "fonts/Gold.fnt", 0.58f, size.at(0.5f, 0.52f), 0.82f * size.width)
            ->setText(kEntryTexts[i]);
        menuBoardItems.push_back(menu->addChild(item));
    }
    menu->addChild(makeButton("menu_close.png", [choose] { choose(MenuEntry::Close); }))->setPosition(kCross);

    menu->setEnabled(false);
    run(sequence(easeSineOut(moveBy(kSlideSeconds, {-shownWidth(), 0})), call([this] { menu->setEnabled(true); })));
    return true;
}

void MenuBoard::showGiftCount(int count) {
    // The enum value is the index here too, so `init` must have filled the list.
    Node& entry = *menuBoardItems[static_cast<int>(MenuEntry::Lobby)];
    auto badge = entry.addChild(Sprite::fromFrame("GetFreeCoins_object_01c.png"), 30);
    badge->setPosition(entry.contentSize().at(0.9f, 0.7f));
    const Size size = badge->contentSize();
    // The figure grows with the badge: a height of 55 gives a scale of 0.5.
    hud::addFigure(*badge, "fonts/White.fnt", size.height / 110, size.center(), 0.7f * size.width)
        ->setText(std::to_string(count));
}

void MenuBoard::close(std::function<void()> gone) {
    menu->setEnabled(false);
    run(sequence(easeSineIn(moveBy(kSlideSeconds, {shownWidth(), 0})), removeSelf(), call(std::move(gone))));
}
