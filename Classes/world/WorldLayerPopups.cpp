// The windows that open over the map. Their pictures paint the close cross.

#include "core/AdsManager.h"
#include "core/Audio.h"
#include "core/Effects.h"
#include "core/GameData.h"
#include "core/Numbers.h"
#include "core/Screen.h"
#include "core/Tables.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "online/FriendLayer.h"
#include "world/WorldLayer.h"

using namespace engine;

namespace {

constexpr const char* kGoldFont = "fonts/Gold_1.fnt";
// Goes with the array that addRows fills by hand and with its dividers, always one more than the
// rows; change them together.
constexpr int kRows = 4;
constexpr float kRowPitch = 96;
// Measured in the window picture's own units, as openWindow adds the button to the panel.
constexpr Vec2 kPanelCloseAt{687, 540};

SpritePtr addFrame(Node& parent, std::string_view frame, Vec2 at, float scale = 1) {
    return addAt(parent, Sprite::fromFrame(frame), at, scale);
}

// `share` is a fraction of the button's size, so {0.8, 0.8} puts the badge near the upper right
// corner.
NodePtr addBadge(Node& button, int count, Vec2 share, float scale) {
    const SpritePtr badge =
        addFrame(button, "GetFreeCoins_object_01c.png", button.contentSize().at(share.x, share.y), scale);
    addAt(*badge, Label::bitmap("fonts/White.fnt", std::to_string(count)), badge->contentSize().center(), 0.3f);
    return badge;
}

/// Four rows from `firstY` down, between five dividers.
std::array<SpritePtr, kRows> addRows(Sprite& window, float firstY, const char* divider, const char* row,
                                     const char* lastRow) {
    // Half indexes fall between rows. With firstY 396 the rows lie at 396, 300, 204 and 108 and
    // the dividers at 444, 348, 252, 156 and 60.
    const auto at = [&](float index) { return Vec2(window.contentSize().width / 2, firstY - kRowPitch * index); };
    for (const float between : {-0.5f, 0.5f, 1.5f, 2.5f, 3.5f}) addFrame(window, divider, at(between));
    return {addFrame(window, row, at(0)), addFrame(window, row, at(1)), addFrame(window, row, at(2)),
            addFrame(window, lastRow, at(3))};
}

}  // namespace

// The map's children keep the window alive, and popup merely watches it, so a window that has
// already gone needs no clearing. The old one leaves before the new one is added.
void WorldLayer::showPopup(NodePtr next) {
    if (const NodePtr open = popup.lock()) open->removeFromParent();
    popup = addChild(std::move(next), kPopupZ);
}

// Builds the common frame of these windows: backdrop, pulsing glow, panel and close button. The
// panel is returned for the caller to fill, in the panel's own coordinates.
SpritePtr WorldLayer::openWindow(const char* glow, const char* window, float scale, Vec2 closeAt) {
    const auto layer = Layer::create();
    layer->addChild(makeBackdrop());
    addFrame(*layer, glow, winSize.center(), scale)->run(repeatForever(sequence(fadeIn(0.8f), fadeTo(1.2f, 150))));
    const SpritePtr panel = addFrame(*layer, window, winSize.center(), scale);
    // The button is invisible because the picture already shows a cross. Dividing by the panel's
    // scale cancels it: the lizard window, at fScaleN * 0.5, gives 2, and the button ends up at
    // fScaleN on screen.
    addAt(*panel, makeButton("menu_close.png", [this] { closeLizardAction(); }), closeAt, fScaleN / scale, 1)
        ->setOpacity(0);
    showPopup(layer);
    return panel;
}

// Shared by every window from openWindow. Whatever was switched off on the way here, such as the
// gift button, comes back on, and the credits are written afresh.
void WorldLayer::closeLizardAction() {
    showPopup(nullptr);
    enableButtons();
    updateCredits();
}

void WorldLayer::showLizardBank() {
    const SpritePtr window = openWindow("glowIAP_01.png", "windowIAP_01.png", fScaleN * 0.5f, {1524, 1082});
    const float middle = window->contentSize().width / 2;
    addAt(*window, Label::bitmap("fonts/PinkLight.fnt", "TOGETHER WITH FRIENDS\nYOU HAVE SAVED UP.", Align::Center),
          {middle, 980}, 0.8f);
    addFrame(*window, "coinsGlowIAP_01.png", {270, 864}, 2)->run(loopAnimation("LizardCoinAnim"));
    addFrame(*window, "coinsIAP_01.png", {270, 792});
    addFrame(*window, "lizardGlowIAP_01.png", {796, 324}, 2.5f)->run(loopAnimation("LizardBodyAnim"));
    addFrame(*window, "lizardIAP_01.png", {796, 312});

    // Reads the savings anew at each call, so the same text serves for the first display and for
    // the comparison below.
    const auto savings = [] { return "$ " + formatMoney(_cData->LizardBank); };
    const LabelPtr amount = addAt(*window, Label::bitmap(kGoldFont, savings(), Align::Center), {middle, 830}, 2);
    amount->setMaxWidth(340);
    // The store answers some frames after the tap.
    window->schedule("follow", 0.1f, [this, amount, savings] {
        // Without this return updateCredits would run ten times a second and cut off any count on
        // the credit label.
        if (amount->text() == savings()) return;
        amount->setText(savings());
        updateCredits();
    });

    const auto onClickspecialIAP = [this] {
        // Guards against a second purchase while the first is pending. The pointer is assigned
        // below, before a tap can come, and the tapped button is still there to lock.
        lizardPopupButton.lock()->setEnabled(false);
        AdsManager::buyIAP(kLizardBankProduct + 1);
    };
    lizardPopupButton =
        addAt(*window, makeButton("buttonIAP_01.png", "buttonIAP_02.png", onClickspecialIAP), {796, 648});
}

void WorldLayer::onFBClick() {
    playEffect(Sound::ButtonTap);
    const SpritePtr window =
        openWindow("GetFreeCoins_glow_02.png", "GetFreeCoins_window_02.png", fScaleN, kPanelCloseAt);
    int number = 0;
    // `number` picks login_text1.png to login_text4.png from the top down. The first row differs
    // just in its icon; all four buttons lead to the same invitation.
    for (const SpritePtr& row :
         addRows(*window, 396, "GetFreeCoins_object_01.png", "FrendZone_button_01c.png", "FrendZone_button_01c.png")) {
        const float height = row->contentSize().height;
        addFrame(*row, "GetFreeCoins_1.png", {35, height / 2});
        addFrame(*row, fmt::format("login_text{}.png", ++number), {48, height / 2})->setAnchor({0, 0.5f});
        addFrame(*row, "GetFreeCoins_i_01.png", {522, height / 2});
        const std::string icon = number == 1 ? "GetFreeCoins_Gif" : "GetFreeCoins_F";
        addAt(*row, makeButton(icon + "_01.png", icon + "_02.png", [this] { withLogin(kLoginMapInvite); }),
              {594, 0.46f * height});
    }
}

void WorldLayer::showGiftInterface(int count) {
    playEffect(Sound::ButtonTap);
    const SpritePtr window = openWindow("PopUp_glow_01.png", "PopUp_window_01.png", fScaleN, {686, 467});
    // Bound from the top row down. The last has its own picture and no button, as it carries the
    // verdict.
    const auto [receive, send, invite, summary] =
        addRows(*window, 390, "PopUp_object_01.png", "PopUp_button_03.png", "PopUp_button_01.png");
    // Returns the button so that the caller can hang a badge on it; the purpose is copied into the
    // handler, which outlives this call.
    const auto fill = [this](Sprite& row, const char* text, const char* button, const char* pressed, float x,
                             LoginPurpose purpose) {
        addFrame(row, text, row.contentSize().at(0.6f, 0.5f));
        return addAt(row, makeButton(button, pressed, [this, purpose] { withLogin(purpose); }),
                     {x, 0.45f * row.contentSize().height});
    };
    const MenuItemPtr claim =
        fill(*receive, "receive_text.png", "PopUp_gift_01.png", "PopUp_gift_02.png", 91, kLoginMapReceiveGifts);
    if (count > 0) addBadge(*claim, count, {0.63f, 0.8f}, 1);
    fill(*send, "send_text.png", "PopUp_gift_03.png", "PopUp_gift_04.png", 91, kLoginMapSendGifts);
    fill(*invite, "login.png", "PopUp_F_01.png", "PopUp_F_02.png", 74, kLoginMapInvite);

    const char* verdict = count > 0 ? "YOU HAVE RECEIVED A GIFT!" : "NO GIFTS TO RECEIVE YET!";
    addAt(*summary, Label::bitmap(kGoldFont, verdict), summary->contentSize().at(0.6f, 0.5f), 0.5f);
    addFrame(*summary, "PopUp_tape_01.png", {82, summary->contentSize().height / 2});
}

void WorldLayer::showGiftZone() {
    // This window doesn't come from openWindow and gets no backdrop here, so the map's buttons are
    // switched off first and stay off until enableButtons is called.
    disableButtons();
    showPopup(FriendLayer::createLayer());
}

void WorldLayer::showNoGiftZone() {
    const SpritePtr window =
        openWindow("GetFreeCoins_glow_02.png", "GetFreeCoins_window_02.png", fScaleN, kPanelCloseAt);
    const float middle = window->contentSize().width / 2;
    // Rays and text share one point, so the text is added second to lie on top.
    addFrame(*window, "FrendZone_rays_01.png", {middle, 360});
    addFrame(*window, "no_friends_text.png", {middle, 360});
    addAt(*window,
          makeButton("button_InviteFriends_01.png", "button_InviteFriends_02.png",
                     [] { FacebookInterface::sendRequests(); }),
          {middle, 198});
}

void WorldLayer::showGiftNotification(int count) {
    if (giftBadge) giftBadge->removeFromParent();
    // The badge is a child of a button already scaled by mapScale, and the division takes that out
    // again: with fScaleN 1 and mapScale 0.5 it gets 1.6 and shows at 0.8. A count of 0 leaves the
    // pointer null, so the next call has nothing to remove.
    giftBadge = count > 0 ? addBadge(*giftButton, count, {0.8f, 0.8f}, fScaleN / mapScale * 0.8f) : nullptr;
}
