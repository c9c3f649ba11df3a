/*
 * Runs the shop as a scene of its own, with six items on a board. A tap on an item takes
 * everything buyable off sale and passes the order to the store. The answer comes back from
 * outside through HostCallbacks, which calls showReceipt on success. Leaving pops the scene, and
 * its sprite sheet is dropped on cleanup.
 */
#include "popups/ShopScene.h"

#include "core/AdsManager.h"
#include "core/Audio.h"
#include "core/Effects.h"
#include "core/Numbers.h"
#include "core/Tables.h"
#include "popups/Pieces.h"
#include "popups/Purchases.h"
#include "world/MapRules.h"

using namespace engine;
using namespace popup;

namespace {

constexpr const char* kSheet = "Shop.plist";

// Place 0 belongs to the monthly card, and places 1 to 5 to the coin packs.
constexpr std::array<Vec2, 6> item_pos{{{145, 335}, {385, 335}, {625, 335}, {145, 125}, {385, 125}, {625, 125}}};
constexpr int kPressedOpacity = 150;

/// The store and the pictures count the products from 1.
int tagOf(int product) {
    return product + 1;
}

std::string coinFrame(int product) {
    return fmt::format("coin{}.png", tagOf(product));
}

}  // namespace

ScenePtr ShopScene::scene() {
    return Scene::of(createNode<ShopScene>());
}

bool ShopScene::init() {
    textureCache().removeUnused();
    xFadeMusic();
    frameCache().addSheet(kSheet);

    addChild(stretchedOverWindow(Sprite::fromFile("background.jpg")));
    addChild(makeVeil());
    addChild(UnderlayEnd::create());
    addFrame(*this, "shop_effect.png", winSize.center(), fScaleN)->run(breathe(100, 1, kOpaque, 1.5f));
    board = addFrame(*this, "shop_back.png", winSize.center(), fScaleN);

    // First, so that an item takes the taps where the close button's generous area reaches over it.
    addCloseButton();
    addMonthlyCard();
    // With firstPackOnSale() at 2, places 1 to 5 sell products 2 to 6; a lower start shifts all
    // five down together.
    for (int place = 1; place < std::ssize(item_pos); ++place) addCoinPack(place, firstPackOnSale() + place - 1);
    return true;
}

void ShopScene::onEnterTransitionDidFinish() {
    addAt(*this, createAutoRemoveParticle("Particles/Standby_CenterField.plist"), winSize.center(), 1, 10);
    makeCurrent();
}

void ShopScene::onCleanup() {
    frameCache().removeSheet(kSheet);
}

void ShopScene::xFadeMusic() {
    // Records the shop's music and tests the former value in one step, so a track that is already
    // the shop's isn't faded and restarted.
    if (std::exchange(currentMusic, Music::Shop) == Music::Shop) return;
    fadeMusicOut(*this, [] { playMusic("sound/shop1.mp3"); });
}

void ShopScene::addCloseButton() {
    const SpritePtr cross = addFrame(*board, "shop_close.png", {748, 528.5f});
    cross->run(breathe(150, 1, kOpaque, 0.6f));
    const MenuItemPtr spot = makeHotSpot("shop_close.png", cross->contentSize() * 3, [this] { leaveAction(); });
    closeButton = addAt(*board, spot, cross->position(), 1, 1);
}

MenuItemPtr ShopScene::addItem(int place, int product) {
    // Both states share one picture, so the pressed one is told apart by its lower opacity.
    const std::string frame = fmt::format("shop_item{}.png", tagOf(product));
    const MenuItemPtr item = makeButton(frame, frame, [this, product] { itemAction(product); });
    item->selectedImage()->setOpacity(kPressedOpacity);
    return addAt(*board, item, item_pos.at(place), 1, 1);
}

void ShopScene::addMonthlyCard() {
    constexpr Vec2 kPricePosition{162, 31};
    const MenuItemPtr card = addItem(0, kMonthlyCardProduct);
    addLooping(*card, "rays2_1.png", "RaysAnimMonthly", card->contentSize().center(), 1.04f);
    addFrame(*card, coinFrame(kMonthlyCardProduct), card->contentSize().center());

    // The test is whether there is a value, so a card with 0 days left still counts as running.
    if (const std::optional<int> daysLeft = MonthlyCard::daysLeft()) {
        addFrame(*card, "remain_text.png", kPricePosition);
        addLabel(*card, "fonts/RewardsBig.fnt", std::to_string(*daysLeft), {150, 35}, 0.6f);
        // A running card also stays out of buyableItems, or setItemsOnSale(true) would make it
        // tappable again.
        card->setEnabled(false);
    } else {
        addFrame(*card, "month_price.png", kPricePosition);
        buyableItems.push_back(card);
    }
}

void ShopScene::addCoinPack(int place, int product) {
    const MenuItemPtr pack = addItem(place, product);
    addLooping(*pack, "rays1.png", "RaysAnimRegular", {80, 122});
    addFrame(*pack, coinFrame(product), {61, 148.5f});
    buyableItems.push_back(pack);
}

void ShopScene::setItemsOnSale(bool onSale) {
    for (const MenuItemPtr& item : buyableItems) {
        item->setEnabled(onSale);
        item->setOpacity(onSale ? kOpaque : kPressedOpacity);
    }
}

void ShopScene::itemAction(int product) {
    playEffect(Sound::ShopTapBuy);
    // Taken off sale before the store is called, so that a second tap can't place another order,
    // and an answer that came at once wouldn't be overridden.
    setItemsOnSale(false);
    AdsManager::buyIAP(tagOf(product));
}

void ShopScene::showReceipt(int coins) {
    // Starts at scale 0 and springs open, swinging a little past fScaleN before it settles. The
    // amount is its child and grows with it.
    const SpritePtr receipt = addFrame(*this, "shop_thanks.png", winSize.center(), 0);
    addLabel(*receipt, "fonts/scoreBig1.fnt", "+" + formatMoney(coins), receipt->contentSize().at(0.5f, 0.4f), 0.8f);
    receipt->run(easeBackOut(scaleTo(0.4f, fScaleN)));
}

void ShopScene::leaveAction() {
    // One tap only: a second would pop the scene underneath as well.
    closeButton->setEnabled(false);
    playEffect(Sound::ExitToMap);
    after(0.6f, [] { director().popScene(); });
}
