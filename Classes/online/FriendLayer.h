#pragma once

#include "core/CurrentInstance.h"
#include "core/NetworkLayer.h"
#include "engine/input/Menu.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "online/Gift.h"

class RowList;

/// The friend zone, a pop-up with the button that invites friends. Over the map it also lists either the friends, to
/// send them gifts, or the gifts that wait to be claimed; `fbIndex` decides which, once, when it is made.
class FriendLayer : public engine::Layer, public NetworkLayer, public CurrentInstance<FriendLayer> {
public:
    static std::shared_ptr<FriendLayer> createLayer();
    /// Null when none is open.
    static FriendLayer* sharedFriendLayer() { return current(); }
    bool init();

    /// One gift fewer waits: counts down the badge here and on the map.
    void decreaseCellCount();
    /// Lists again a gift whose claim went unanswered, if this zone lists gifts.
    void offerAgain(const Gift& gift);

protected:
    void onExit() override { cleanNetworkRequests(); }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void addWindow();
    void addButtons();
    void showWaitingGifts(int count);

    void getFriendInfo();
    void on_getfriend_response(const Answer& answer);
    void checkGift();
    void on_checkGift_response(const Answer& answer);
    void appendGift(const Gift& gift);
    void claimGiftAction(engine::Node& row);
    void closeAction();

    int waitingGifts = 0;
    bool listsGifts = false;

    engine::MenuItemPtr backdrop;
    engine::SpritePtr window;
    engine::SpritePtr badge;
    engine::LabelPtr badgeLabel;
    std::shared_ptr<RowList> list;
};
