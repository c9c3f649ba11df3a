/*
 * Builds a message window, pops it up and takes it down again. init assembles backdrop, panel and
 * buttons with the buttons disabled; addWithAnimationTo enables them once the panel has grown to
 * full size. Both click handlers go through closeBy, which starts the closing animation, and then
 * act on the window type.
 */
#include "core/VyxMultiWindow.h"

#include "core/Audio.h"
#include "core/Effects.h"
#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "slot/GameControllerView.h"
#include "world/SplashScene.h"
#include "world/WorldLayer.h"

using namespace engine;

namespace {

constexpr float kFontScale = 0.5f;
/// Of the panel's width: a long address is drawn smaller rather than past the frame.
constexpr float kTextWidth = 0.8f;
constexpr float kPopSeconds = 0.3f;

}  // namespace

std::shared_ptr<VyxMultiWindow> VyxMultiWindow::initWithTitle(Type type, std::string_view title, std::string_view text,
                                                              NodePtr picture, const Button& cancel, const Button& ok,
                                                              const MenuItemPtr& callerItem) {
    return createNode<VyxMultiWindow>(type, title, text, std::move(picture), cancel, ok, callerItem);
}

bool VyxMultiWindow::init(Type type, std::string_view title, std::string_view text, NodePtr picture,
                          const Button& cancel, const Button& ok, const MenuItemPtr& caller) {
    windowType = type;
    callerItem = caller;
    // Stays disabled while the window is up; closeBy enables it again. Only a weak pointer is
    // kept, so the window does not prolong the item's life.
    if (caller) caller->setEnabled(false);
    setPosition(winSize.center());
    setScale(fScaleN);
    // The node itself is scaled by fScaleN, so the inverse scale brings the backdrop back to
    // window size.
    addAt(*this, makeBackdrop(), {}, 1 / fScaleN, -1);

    frameCache().addSheet("multiwindow.plist");
    background = addChild(Sprite::fromFrame("multiwindow_main"), 1);
    const Size panel = background->contentSize();
    addAt(*background, Label::bitmap("fonts/Multiwindow_header_font.fnt", title, Align::Center), panel.at(0.5f, 0.905f),
          kFontScale);
    // The maximum width is in the label's own units, before its scale: a panel 600 wide gives 0.8
    // * 600 / 0.5 = 960, which shows as 480.
    addAt(*background, Label::bitmap("fonts/Multiwindow_main_font.fnt", text, Align::Center), panel.at(0.5f, 0.47f),
          kFontScale)
        ->setMaxWidth(kTextWidth * panel.width / kFontScale);
    if (picture) background->addChild(std::move(picture), 1)->setPosition(panel.at(0.5f, 0.45f));

    // Two buttons stand at 0.28 and 0.72 of the panel's width; a single one stands in the middle.
    const bool both = !cancel.text.empty() && !ok.text.empty();
    cancelButton = addButton(cancel, "orange", both ? 0.28f : 0.5f, [this] { cancelClick(); });
    okButton = addButton(ok, "blue", both ? 0.72f : 0.5f, [this] { okClick(); });
    enableButtons(false);
    background->cascadeOpacityThroughout();
    return true;
}

MenuItemPtr VyxMultiWindow::addButton(const Button& button, std::string_view usualColour, float across,
                                      MenuItem::Callback action) {
    // The null result stays in cancelButton or okButton, so loops over the two must test each
    // pointer.
    if (button.text.empty()) return nullptr;
    const MenuItemPtr item = makeButton(
        fmt::format("multiwindow_btn_{}", button.colour.empty() ? usualColour : button.colour), std::move(action));
    const Size size = item->contentSize();
    addAt(*item, Label::bitmap("fonts/Multiwindow_button_font.fnt", button.text), size.at(0.5f, 0.45f), kFontScale, 1);
    return addAt(*background, item, {background->contentSize().width * across, -0.37f * size.height}, 1, 1);
}

void VyxMultiWindow::enableButtons(bool enabled) {
    for (const MenuItemPtr& button : {okButton, cancelButton}) {
        if (button) button->setEnabled(enabled);
    }
}

void VyxMultiWindow::addWithAnimationTo(Node& parent) {
    // shared_from_this needs the window to be held by a shared pointer already, as it is when
    // initWithTitle made it.
    parent.addChild(shared_from_this(), INT_MAX);
    background->setOpacity(0);
    background->setScale(0.01f);
    background->run(
        sequence(spawn(fadeIn(kPopSeconds), scaleTo(kPopSeconds, 1)), call([this] { enableButtons(true); })));
}

void VyxMultiWindow::removeFromParentWithAnination() {
    // Comes first, so that a second tap during the closing animation cannot run a click handler
    // again.
    enableButtons(false);
    for (const MenuItemPtr& button : {okButton, cancelButton}) {
        if (button) button->run(sequence(delay(0.2f), fadeOut(kPopSeconds)));
    }
    // Also drops an opening animation still under way, whose last step would enable the buttons
    // again.
    background->stopAllActions();
    // Removal comes after 0.2 + 0.35 = 0.55 seconds, when the buttons' own fade, 0.5 seconds in
    // all, is over.
    background->run(sequence(scaleTo(0.2f, 1.1f), spawn(fadeOut(kPopSeconds), scaleTo(0.35f, 0.1f)),
                             call([this] { removeFromParent(); })));
}

void VyxMultiWindow::closeBy(MenuItem& button) {
    if (const MenuItemPtr caller = callerItem.lock()) caller->setEnabled(true);
    playEffect(Sound::ButtonTap);
    addAt(button, createParticleAt("multiwindow_btn_push.plist"), button.contentSize().at(0.5f, 0.55f), 1, 3);
    removeFromParentWithAnination();
}

void VyxMultiWindow::okClick() {
    closeBy(*okButton);
    if (windowType == kLeavesLocation) {
        // There may be no slot controller; the scene is replaced either way.
        if (GameControllerView* slot = GameControllerView::sharedGameController()) slot->toMainMenu();
        director().replaceScene(SplashScene::scene(SplashScene::kReturnToMap, false), Transition::fade(0.2f));
    } else if (WorldLayer* map = WorldLayer::getCurrentWorld(); map && windowType == kOverMap) {
        map->setTouchEnabled(true);
    }
}

void VyxMultiWindow::cancelClick() {
    closeBy(*cancelButton);
    if (WorldLayer* map = WorldLayer::getCurrentWorld(); map && windowType == kOverMap) {
        map->setTouchEnabled(true);
        map->lockedPopupShown = false;
    }
}
