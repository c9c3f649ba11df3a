#pragma once

#include <vector>

#include "core/CurrentInstance.h"
#include "engine/input/Menu.h"

/// The coin shop, a scene that the map and the slot scene push over themselves. It offers the monthly card and five
/// coin packs, and hands a tapped product to the host's store; Purchases.cpp takes the store's answer.
class ShopScene : public engine::Layer, public CurrentInstance<ShopScene> {
public:
    static engine::ScenePtr scene();
    /// The shop on screen, or null.
    static ShopScene* sharedScene() { return current(); }
    bool init();

    /// Puts the items back on sale after a purchase has failed.
    void enableButtons() { setItemsOnSale(true); }
    /// Tells what a purchase has brought, since the shop shows no credits and a desktop has no store to confirm it.
    void showReceipt(int coins);

protected:
    void onEnterTransitionDidFinish() override;
    void onExit() override { resignCurrent(); }
    void onCleanup() override;

private:
    void xFadeMusic();
    void addCloseButton();
    engine::MenuItemPtr addItem(int place, int product);
    void addMonthlyCard();
    void addCoinPack(int place, int product);
    void setItemsOnSale(bool onSale);
    void itemAction(int product);
    void leaveAction();

    engine::NodePtr board;
    engine::MenuItemPtr closeButton;
    /// All but a monthly card that is still running.
    std::vector<engine::MenuItemPtr> buyableItems;
};
