/*
 * Draws a friend's row and sends the chosen gift. Tapping a picture stores its kind and marks it;
 * the send button then makes the request and stays disabled until the answer. The request's
 * callback works on the row itself, unlike that of a claim.
 */
#include "online/GiftSendCell.h"

#include "core/Globals.h"
#include "core/MixPanel.h"
#include "core/Tables.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "online/RowList.h"

using namespace engine;

namespace {

struct GiftButton {
    GiftType type;
    float across;
    const char* frame;
    const char* chosenFrame;
    int chosenOpacity = kOpaque;
};

// The orb has no second picture, so its chosen state shows as an opacity of 150. The others change
// their frame and stay opaque.
constexpr std::array<GiftButton, kGiftTypeCount> kGiftButtons{{
    {GiftType::Experience, 0.45f, "HigherBet_orb_01.png", "HigherBet_orb_01.png", 150},
    {GiftType::Coins, 0.55f, "FrendZone_coin_01.png", "FrendZone_coin_02.png"},
    {GiftType::SavingsBank, 0.65f, "FrendZone_iap_01.png", "FrendZone_iap_02.png"},
    {GiftType::DailyBonus, 0.75f, "FrendZone_idol_01.png", "FrendZone_idol_02.png"},
}};

}  // namespace

std::shared_ptr<GiftSendCell> GiftSendCell::createCell(const std::string& userId, const std::string& name) {
    return createNode<GiftSendCell>(userId, name);
}

bool GiftSendCell::init(const std::string& userId, const std::string& name) {
    friendId = userId;
    initPlate("FrendZone_button_01c.png", userId);
    const Size size = contentSize();

    sendButton = MenuItem::create(Sprite::fromFile("button_send_01.png"), nullptr, [this] { onClickSend(); });
    sendButton->setDisabledImage(Sprite::fromFile("button_send_02.png"));
    addAt(*menu, sendButton, size.at(0.11f, 0.68f), 0.5f);

    const Vec2 afterButton{sendButton->position().x + 0.6f * sendButton->boundingBox().size.width, 0.68f * size.height};
    addAt(*this, Label::bitmap(kCaptionFont, "a Gift to"), afterButton, 0.3f)->setAnchor({0, 0.5f});
    const LabelPtr nameText = nameLabel(kNameFont, name, 0.4f, 0.34f * size.width, kLeastNameScale);
    addAt(*this, nameText, size.at(0.035f, 0.25f), nameText->scaleX())->setAnchor({0, 0.5f});

    for (std::size_t index = 0; const GiftButton& button : kGiftButtons) {
        // The pictures are kept in the order of kGiftButtons, since onClickGift walks both by the
        // same index.
        const SpritePtr picture = giftPictures[index++] = Sprite::fromFrame(button.frame);
        addAt(*menu, MenuItem::create(picture, nullptr, [this, type = button.type] { onClickGift(type); }),
              size.at(button.across, 0.5f), 0.6f);
    }
    return true;
}

void GiftSendCell::onClickGift(GiftType type) {
    chosenType = type;
    // Every picture is set again, not just the tapped one, so the earlier choice loses its mark.
    for (std::size_t index = 0; const GiftButton& button : kGiftButtons) {
        Sprite& picture = *giftPictures[index++];
        picture.setFrame(button.type == type ? button.chosenFrame : button.frame);
        picture.setOpacity(button.type == type ? button.chosenOpacity : kOpaque);
    }
}

void GiftSendCell::onClickSend() {
    // Until a kind is chosen a tap does nothing, and the button stays enabled.
    if (!chosenType) return;
    sendButton->setEnabled(false);
    sendGift(*chosenType);
}

void GiftSendCell::onReleaseSend() {
    sendButton->setEnabled(true);
}

// The kind travels as its enum number, for instance 3 for SavingsBank. The amount is looked up by
// the sender's stageCount when the request is made, not when the row is.
void GiftSendCell::sendGift(GiftType type) {
    sendNetworkRequest(Request::toServer("sendGift")
                           .with("sender", facebookId)
                           .with("receiver", friendId)
                           .with("type", static_cast<int>(type))
                           .with("amount", levelMaxBets[_cData->stageCount]),
                       [this](const Answer& answer) { on_send_gift_response(answer); });
}

void GiftSendCell::on_send_gift_response(const Answer& answer) {
    // Released before the flag is looked at, so that each of the exits below leaves a usable
    // button. The choice is kept, and another tap sends the same kind.
    onReleaseSend();
    // This asks whether there is a flag at all: without one the row stays silent. A flag of 0
    // means already sent, and any other value counts as success.
    if (!answer.flag()) return;
    if (answer.flag() == 0) return showOutcome(false, "You sent a gift already!");
    MixPanel::logFriendsGiftEvent(false, 0);
    showOutcome(true, "You sent a gift successfully!");
}
