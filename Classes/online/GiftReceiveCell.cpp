/*
 * Draws the row of a waiting gift and carries its claim through. A tap records the claim, commits
 * it, sends the request and then hands the row to its owner. The answer is handled by a static
 * method with a copy of the gift, so it needs no row; it finds the friend zone and the map anew,
 * and either may be gone.
 */
#include "online/GiftReceiveCell.h"

#include "core/MixPanel.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "engine/store/Store.h"
#include "online/Claims.h"
#include "online/FriendLayer.h"
#include "online/RowList.h"
#include "world/WorldLayer.h"

using namespace engine;

namespace {

// Indexed by the kind's number less one: Coins is 2 and takes entry 1.
constexpr std::array<const char*, kGiftTypeCount> giftName{"HigherBet_orb_01.png", "FrendZone_coins_01.png",
                                                           "FrendZone_iap_01.png", "FrendZone_idol_01.png"};
constexpr float kNameScale = 0.4f;

}  // namespace

std::shared_ptr<GiftReceiveCell> GiftReceiveCell::createCell(const Gift& gift, ClaimHandler onClaimed) {
    return createNode<GiftReceiveCell>(gift, std::move(onClaimed));
}

bool GiftReceiveCell::init(const Gift& waiting, ClaimHandler handler) {
    gift = waiting;
    onClaimed = std::move(handler);
    initPlate("FrendZone_button_01b.png", gift.senderId);
    const Size size = contentSize();

    claimButton = addAt(*menu, makeButton("button_claim_01.png", [this] { onClickClaim(); }), size.at(0.74f, 0.5f));
    claimButton->setDisabledImage(Sprite::fromFrame("button_claim_02.png"));

    addAt(*this, Label::bitmap(kCaptionFont, "New Gift From"), size.at(0.17f, 0.7f), 0.3f)->setAnchor({0, 0.5f});
    const LabelPtr name = nameLabel(kNameFont, gift.senderName, kNameScale, 0.45f * size.width, kLeastNameScale);
    // The scale that nameLabel settled on is passed along, because addAt takes a scale of its own.
    addAt(*this, name, size.at(0.17f, 0.33f), name->scaleX())->setAnchor({0, 0.5f});

    // The kind is as the server sent it. One outside 1 to 4 would index past the table, so such a
    // row simply has no picture.
    if (const int type = static_cast<int>(gift.type); type >= 1 && type <= kGiftTypeCount) {
        addAt(*this, Sprite::fromFrame(giftName[type - 1]), size.at(0.085f, 0.5f),
              gift.type == GiftType::Coins ? 1 : 0.68f);
    }
    return true;
}

void GiftReceiveCell::onClickClaim() {
    claimButton->setEnabled(false);
    receiveGift();
    // Comes last, so that nothing here touches the row after the handler has had it.
    onClaimed(*this);
}

void GiftReceiveCell::receiveGift() {
    claims::noteClaim(gift);
    // Should the game end before the answer, the claim must be on record, for the server will have made it.
    store().commit();
    NetworkLayer::sendLastingRequest(
        Request::toServer("getGift").with("id", gift.id).with("claimer", claims::claimer()),
        [gift = gift](const Answer& answer) { on_receive_gift_response(answer, gift); });
}

void GiftReceiveCell::on_receive_gift_response(const Answer& answer, const Gift& gift) {
    // Only Paid goes on below the switch. Unanswered puts the gift back in the list, AlreadyPaid
    // ends silently, and Refused shows a warning but leaves the count as it was.
    switch (claims::settleClaim(gift, answer)) {
        case claims::Outcome::Unanswered:
            if (FriendLayer* zone = FriendLayer::sharedFriendLayer()) zone->offerAgain(gift);
            return;
        case claims::Outcome::AlreadyPaid: return;
        case claims::Outcome::Refused: return showOutcome(false, "Unfortunately,\nyou failed to receive a gift.");
        case claims::Outcome::Paid: break;
    }
    if (FriendLayer* zone = FriendLayer::sharedFriendLayer()) zone->decreaseCellCount();
    MixPanel::logFriendsGiftEvent(true, gift.amount);
    if (WorldLayer* map = WorldLayer::getCurrentWorld()) map->updateAllLabels();
    showOutcome(true, "You received a gift successfully!");
}
