/*
 * Shows a window over a backdrop with a scrolling list of either friends to send gifts to or gifts
 * to receive, as fbIndex decides when the layer opens. The request goes out from init(), and its
 * answer fills the list later, so the window first shows an explanation. The gift badge follows
 * waitingGifts, while rows leave the list on their own path through claimGiftAction(). Touches
 * that begin on the backdrop within the window drag the list.
 */
#include "online/FriendLayer.h"

#include "core/FacebookInterface.h"
#include "core/Globals.h"
#include "core/ProfilePictures.h"
#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "online/Claims.h"
#include "online/GiftReceiveCell.h"
#include "online/GiftSendCell.h"
#include "online/ListAnswer.h"
#include "online/Portrait.h"
#include "online/RowList.h"
#include "world/WorldLayer.h"

using namespace engine;

namespace {

constexpr RowList::Layout kRows{.top = 0.76f, .drop = 0.5f, .pitch = 1, .rowsInView = 3};
constexpr float kHeadingY = 510;
constexpr float kClaimedRowSeconds = 0.8f;

}  // namespace

std::shared_ptr<FriendLayer> FriendLayer::createLayer() {
    return createNode<FriendLayer>();
}

bool FriendLayer::init() {
    makeCurrent();
    backdrop = addChild(makeBackdrop());
    // Must come before the list is made, which takes its position and scale-independent place from
    // the window.
    addWindow();
    addButtons();

    const SpritePtr mask = Sprite::fromFile("friend_mask.png");
    mask->setScale(fScaleN);
    list = addAt(*this, createNode<RowList>(mask, kRows), window->position(), 1, 1);
    list->explainWhileEmpty("PLAY WITH FRIENDS\nTO SEND AND GET GIFTS!", 0.54f);
    setTouchEnabled(true);
    setSharesTouchesWithItems(true);

    // Without a current world neither request is sent, and the list stays empty.
    if (!WorldLayer::getCurrentWorld()) return true;
    if (fbIndex == kLoginMapSendGifts) getFriendInfo();
    // Kept after init(), because offerAgain() asks it whether this list is one of gifts.
    listsGifts = fbIndex == kLoginMapReceiveGifts || fbIndex == kLoginSlotReceiveGifts;
    if (listsGifts) checkGift();
    return true;
}

void FriendLayer::addWindow() {
    addAt(*this, Sprite::fromFrame("GetFreeCoins_glow_02.png"), winSize.center(), fScaleN)
        ->run(repeatForever(sequence(fadeIn(0.8f), fadeTo(0.5f, 100))));
    window = addAt(*this, Sprite::fromFrame("GetFreeCoins_window_02.png"), winSize.center(), fScaleN);
    addAt(*window, Sprite::fromFrame("GetFreeCoins_text_01.png"), {window->contentSize().width / 2, kHeadingY});
    addAt(*window, FramedPortrait::create("FrendZone_photo_01.png", 0.77f), {190, kHeadingY}, 1, 1)
        ->show(seatPortrait(ProfilePictures::ownPath()));

    const SpritePtr giftIcon = addAt(*window, Sprite::fromFrame("gift_01.png"), {530, kHeadingY}, 0.35f);
    badge = addAt(*giftIcon, Sprite::fromFrame("GetFreeCoins_object_01c.png"), giftIcon->contentSize().at(0.9f, 0.9f),
                  1.6f);
    badgeLabel = addAt(*badge, Label::bitmap("fonts/White.fnt", ""), badge->contentSize().center(), 0.4f);
    // Needs both the badge and its label to exist. It hides the badge until an answer brings a
    // count.
    showWaitingGifts(0);
}

void FriendLayer::addButtons() {
    const float middle = window->contentSize().width / 2;
    const MenuItemPtr invite = addAt(
        *window,
        makeButton("FrendZone_button_01c.png", "FrendZone_button_02c.png", [] { FacebookInterface::sendRequests(); }),
        {middle, 115.5f});
    addAt(*invite, Label::bitmap("fonts/GreenGradient.fnt", "INVITE FRIENDS!"), invite->contentSize().at(0.5f, 0.45f),
          0.4f);
    // The two dividers lie 46 above and 46 below the middle of the invite button at 115.5.
    for (const float y : {161.5f, 69.5f}) addAt(*window, Sprite::fromFrame("GetFreeCoins_object_01.png"), {middle, y});
    // The window's picture paints the cross.
    addAt(*window, makeButton("menu_close.png", [this] { closeAction(); }), {689, 541})->setOpacity(0);
}

// Sets the count, the badge and its label together so that they agree; at zero the badge is
// hidden.
void FriendLayer::showWaitingGifts(int count) {
    waitingGifts = count;
    badge->setVisible(count > 0);
    badgeLabel->setText(std::to_string(count));
}

void FriendLayer::decreaseCellCount() {
    // Keeps the count from going below zero. Otherwise the map is told the lowered count: from 3,
    // both it and the badge show 2.
    if (waitingGifts == 0) return;
    showWaitingGifts(waitingGifts - 1);
    if (WorldLayer* map = WorldLayer::getCurrentWorld()) map->showGiftNotification(waitingGifts);
}

void FriendLayer::getFriendInfo() {
    sendNetworkRequest(Request::toServer("getFriendInfo").with("userId", facebookId),
                       [this](const Answer& answer) { on_getfriend_response(answer); });
}

// Without a flag the layer stays open with its list as it was; a flag of 0 closes it, and any
// other lets the entries be read.
void FriendLayer::on_getfriend_response(const Answer& answer) {
    if (!answer.flag()) return;
    if (answer.flag() == 0) return closeAction();
    const int count = entriesToRead(answer.integer("count"));
    // The entries' keys are numbered from 1. One that lacks its id or name is passed over, and the
    // rest are still listed.
    for (int number = 1; number <= count; ++number) {
        const auto id = answer.text("id", number);
        const auto name = answer.text("name", number);
        if (id && name) list->append(GiftSendCell::createCell(*id, *name));
    }
}

void FriendLayer::checkGift() {
    sendNetworkRequest(Request::toServer("checkGift").with("userId", facebookId),
                       [this](const Answer& answer) { on_checkGift_response(answer); });
}

void FriendLayer::on_checkGift_response(const Answer& answer) {
    // The badge counts the rows to be shown, not the server's listing. If the server lists 4
    // gifts, of which 1 was paid, and 2 others have unanswered claims, the badge says 5.
    const std::vector<Gift> gifts = claims::claimable(readGifts(answer));
    showWaitingGifts(static_cast<int>(gifts.size()));
    for (const Gift& gift : gifts) appendGift(gift);
}

// Does nothing in a list of friends. The row goes to the list without raising waitingGifts.
void FriendLayer::offerAgain(const Gift& gift) {
    if (listsGifts) appendGift(gift);
}

void FriendLayer::appendGift(const Gift& gift) {
    // The row is handed this callback to start its own removal, which waits 0.8 seconds. It holds
    // the layer and the row by address, so both must still exist when the wait ends.
    const auto removeSoon = [this](Node& row) {
        row.after(kClaimedRowSeconds, [this, &row] { claimGiftAction(row); });
    };
    list->append(GiftReceiveCell::createCell(gift, removeSoon));
}

// Only takes the row out of the list: it sends no claim and leaves the count to
// decreaseCellCount().
void FriendLayer::claimGiftAction(Node& row) {
    list->remove(row);
}

void FriendLayer::closeAction() {
    if (WorldLayer* map = WorldLayer::getCurrentWorld()) map->enableButtons();
    // Comes last, since leaving the parent may give up the last ownership of this layer.
    removeFromParent();
}

// A list that fits its view is not dragged, so a touch is taken only when there are rows to scroll
// to.
bool FriendLayer::onTouchBegan(const Touch& touch) {
    // The backdrop has every touch that no button has taken.
    return backdrop->isSelected() && list->overflows() && window->containsWorldPoint(touch.location);
}

void FriendLayer::onTouchMoved(const Touch& touch) {
    // Only the vertical part of the movement counts.
    list->drag(touch.delta().y);
}

void FriendLayer::onTouchEnded(const Touch&) {
    list->settle();
}
