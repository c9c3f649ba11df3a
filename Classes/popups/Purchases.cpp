/*
 * Turns the store's answers into coins, statistics and a saved game. The three success callbacks
 * all end in completePurchase, which books the payment, saves, and then refreshes whichever of the
 * shop and the map exists. A failure books nothing and only gives those screens their buttons
 * back.
 */
#include "popups/Purchases.h"

#include <algorithm>
#include <utility>

#include "core/CommonUtiles.h"
#include "core/GameData.h"
#include "core/HostCallbacks.h"
#include "core/MixPanel.h"
#include "core/Numbers.h"
#include "core/SavedState.h"
#include "core/Tables.h"
#include "engine/app/Log.h"
#include "engine/store/Store.h"
#include "popups/ShopScene.h"
#include "world/MapRules.h"
#include "world/WorldLayer.h"

using engine::store;

namespace {

constexpr int kNewcomersFirstPack = 2;

// The coins are credited before the save so that the saved game holds them, and the screens are
// refreshed last so that they show the final state.
void completePurchase(double price, int coins, const char* name) {
    addSaturated(_cData->purchase_times, 1);
    _cData->TotalMoneySpent += price;
    MixPanel::logBuyIapEvent(price, coins, name);
    gainCredits(coins);
    saveLastDictionary();
    CommonUtiles::checkNotification();

    if (ShopScene* shop = ShopScene::sharedScene()) shop->showReceipt(coins);
    if (WorldLayer* map = WorldLayer::getCurrentWorld()) map->updateAllLabels();
}

}  // namespace

int firstPackOnSale() {
    return std::clamp(store().getInt(CommonUtiles::kShopTierKey, kNewcomersFirstPack), CommonUtiles::kBuyersTier,
                      kNewcomersFirstPack);
}

namespace HostCallbacks {

void coinsPurchased(int product) {
    // The price and name tables are read with the same index, so they must be at least as long as
    // iapCredits.
    if (product < 0 || product >= std::ssize(iapCredits)) {
        return engine::logWarning("the store reports a purchase of the unknown product {}", product);
    }
    addSessionStat(kStatCoinsBought, iapCredits[product]);
    completePurchase(iapPrices[product], iapCredits[product], iapNames[product]);
}

void monthlyCardPurchased() {
    MonthlyCard::begin();
    coinsPurchased(kMonthlyCardProduct);
}

void lizardBankPurchased() {
    // The bank is emptied while the arguments are evaluated, so the save inside completePurchase
    // already sees it at zero.
    completePurchase(kLizardBankPrice, std::exchange(_cData->LizardBank, 0), "Lizard Bank");
}

void purchaseFailed() {
    if (ShopScene* shop = ShopScene::sharedScene()) shop->enableButtons();
    if (WorldLayer* map = WorldLayer::getCurrentWorld()) map->enableButtons();
}

}  // namespace HostCallbacks
