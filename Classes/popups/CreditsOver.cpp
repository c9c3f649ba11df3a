/*
 * Builds the out-of-credits dialog and passes the player's answer to the slot scene. "Yes" opens
 * the shop, while "No" and the close spot both ask the scene to hide the dialog. The dialog does
 * not remove itself, and an answer does nothing beyond its sound when there is no slot scene.
 */
#include "popups/CreditsOver.h"

#include "core/Audio.h"
#include "popups/Pieces.h"
#include "slot/GameControllerView.h"

using namespace engine;
using namespace popup;

namespace {

constexpr float kOpeningSeconds = 0.5f;

void okClick() {
    playEffect(Sound::ButtonTap);
    if (auto* scene = GameControllerView::sharedGameController()) scene->gotoShop();
}

void cancelClick() {
    playEffect(Sound::ButtonTap);
    if (auto* scene = GameControllerView::sharedGameController()) scene->hideCreditsOver();
}

/// It waits for the dialog to open, so that a tap meant for the spin button chooses nothing.
void addAnswer(Node& dialog, const char* text, Vec2 position, MenuItem::Callback action) {
    const MenuItemPtr button =
        addAt(dialog, makeButton("credits_btn.png", "credits_btn_2.png", std::move(action)), position);
    addLabel(*button, kGoldFont, text, button->contentSize().at(0.5f, 0.54f), 0.65f);
    button->setEnabled(false);
    // The timer runs on the button itself, so the plain pointer it holds cannot outlive the
    // button.
    button->after(kOpeningSeconds, [item = button.get()] { item->setEnabled(true); });
}

}  // namespace

std::shared_ptr<CreditsOver> CreditsOver::createCredits() {
    return createNode<CreditsOver>();
}

bool CreditsOver::init() {
    addAt(*this, makeBackdrop(), {});
    addChild(UnderlayEnd::create());

    const SpritePtr glow = addFrame(*this, "PopUp_glow_01.png", {}, fScaleN);
    glow->setOpacity(0);
    // The glow first fades in along with the dialog and then goes on to pulse; both start from
    // zero opacity.
    glow->run(sequence(fadeIn(kOpeningSeconds), breathe(150, 0.8f, kOpaque, 0.8f)));

    const SpritePtr dialog = addFrame(*this, "credits_over.png", {}, fScaleN);
    dialog->setOpacity(0);
    dialog->run(fadeIn(kOpeningSeconds));
    addAnswer(*dialog, "Yes", {210, 100}, okClick);
    addAnswer(*dialog, "No", {519, 100}, cancelClick);
    addAt(*dialog, makeCloseSpot(cancelClick), {684, 464});

    // Comes last so that it reaches the buttons and labels added above, which then fade in with
    // the dialog.
    cascadeOpacityThroughout();
    return true;
}
