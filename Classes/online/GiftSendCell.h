#pragma once

#include <array>
#include <optional>

#include "core/NetworkLayer.h"
#include "online/Gift.h"
#include "online/GiftCell.h"

/// The row of one friend: the player chooses one of the four kinds of gift and sends it. A gift costs the sender
/// nothing, and is worth the highest bet of the sender's level.
class GiftSendCell : public GiftCell, public NetworkLayer {
public:
    static std::shared_ptr<GiftSendCell> createCell(const std::string& userId, const std::string& name);
    bool init(const std::string& userId, const std::string& name);

private:
    void onClickGift(GiftType type);
    void onClickSend();
    void onReleaseSend();
    void sendGift(GiftType type);
    void on_send_gift_response(const Answer& answer);

    std::string friendId;
    std::optional<GiftType> chosenType;
    engine::MenuItemPtr sendButton;
    std::array<engine::SpritePtr, kGiftTypeCount> giftPictures;
};
