#pragma once

#include "online/Gift.h"
#include "online/GiftCell.h"

/// The row of one gift that waits for the player, with the button that claims it.
class GiftReceiveCell : public GiftCell {
public:
    /// `onClaimed` hears the tap on the claim button, which takes only one.
    using ClaimHandler = std::function<void(GiftReceiveCell& row)>;

    static std::shared_ptr<GiftReceiveCell> createCell(const Gift& gift, ClaimHandler onClaimed);
    bool init(const Gift& waiting, ClaimHandler handler);

private:
    void onClickClaim();
    void receiveGift();
    static void on_receive_gift_response(const Answer& answer, const Gift& gift);

    Gift gift;
    ClaimHandler onClaimed;
    engine::MenuItemPtr claimButton;
};
