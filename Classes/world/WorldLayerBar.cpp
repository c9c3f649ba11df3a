// The boards and buttons along the map's edges.

#include "core/Audio.h"
#include "core/CoinStream.h"
#include "core/Effects.h"
#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/ProfilePictures.h"
#include "core/QSUserDefaults.h"
#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "engine/files/Files.h"
#include "online/LeaderboardLayer.h"
#include "popups/DailyBonusLayer.h"
#include "popups/SettingLayer.h"
#include "popups/ShopScene.h"
#include "world/FreeBonusBoard.h"
#include "world/LocationStrip.h"
#include "world/MapRules.h"
#include "world/WorldLayer.h"

using namespace engine;

namespace {

// Sets the length of the count and half of the wait before it, and is stored as "count_time" when
// coins are streamed.
constexpr float kCountUpSeconds = 1;
constexpr int kCountUpSteps = 20;
constexpr float kCoinSpeed = 800;
/// The stream of the free bonus grows by a coin a level.
constexpr int kFewestCoins = 20;
constexpr int kMostCoins = 70;
/// The top row hangs a little below the window's edge.
constexpr float kTopAnchorY = 1.05f;

/// Adds a node so that its `anchor` lies at `at`.
template <class T>
std::shared_ptr<T> pin(Node& parent, std::shared_ptr<T> node, Vec2 anchor, Vec2 at, float scale, int z = 0) {
    node->setAnchor(anchor);
    return addAt(parent, std::move(node), at, scale, z);
}

/// An invisible button over a board.
MenuItemPtr cover(Menu& menu, const Sprite& board, MenuItem::Callback action) {
    // The box is in the coordinates of the board's parent but is used in the menu's, so this suits
    // boards added straight to the map, as long as the menu shares its origin and scale.
    const Rect box = board.boundingBox();
    const MenuItemPtr button = addAt(menu, MenuItem::area(box.size, std::move(action)), box.center());
    if (board.hasPicture()) button->setName(board.frame()->name);
    return button;
}

}  // namespace

// Pieces are placed against each other, so order matters: "sales" starts at the coin board's right
// edge and "fb" ends at the menu button's left one. topMenu must exist before addPlayerBoards,
// which lays a cover into it.
void WorldLayer::addMainBack() {
    bonusBoard =
        addChild(createNode<FreeBonusBoard>(mapScale, [this](Vec2 from) { streamFreeBonus(from); }), kButtonsZ);
    topMenu = addChild(Menu::create(), kButtonsZ);
    // One name gives both pictures: "gift" becomes gift_01.png and, pressed, gift_02.png. The
    // normal picture's name also becomes the node's name.
    const auto addButton = [this](std::string_view name, Vec2 anchor, Vec2 at, MenuItem::Callback action) {
        const std::string normal = fmt::format("{}_01.png", name);
        MenuItemPtr button =
            pin(*topMenu, makeButton(normal, fmt::format("{}_02.png", name), std::move(action)), anchor, at, mapScale);
        button->setName(normal);
        return button;
    };

    // The member is read at the tap, by which time it has been assigned. The button stays off
    // until setButtonsEnabled turns it on, so a second tap can't start the log-in twice.
    giftButton = addButton("gift", {0, 0}, {}, [this] {
        giftButton->setEnabled(false);
        withLogin(kLoginMapGiftCount);
    });
    addButton("cup", {1, 0}, winSize.at(1, 0), [] {
        playEffect(Sound::ButtonTap);
        director().pushScene(LeaderboardLayer::scene(), Transition::fade(1));
    });
    addPlayerBoards();

    const SpritePtr coinBoard =
        pin(*this, Sprite::fromFrame("coin_board.png"), {0.5f, 1}, winSize.at(0.5f, 1), mapScale, kBoardsZ);
    // Left blank here; the balance appears when onEnter reaches updateAllLabels.
    creditLabel = addAt(*coinBoard, Label::bitmap("fonts/Gold_1.fnt", "", Align::Center), {470, 110});
    creditLabel->setMaxWidth(460);
    creditButton = cover(*topMenu, *coinBoard, [this] { onCreditClick(); });

    addButton("sales", {0, kTopAnchorY}, {coinBoard->boundingBox().maxX(), winSize.height}, [this] { onLizardClick(); })
        ->normalImage()
        ->run(loopAnimation("LizardAnim", 7));
    const MenuItemPtr menuButton = addButton("menu", {1, kTopAnchorY}, winSize.at(1, 1), [this] { onMenuClick(); });
    addButton("fb", {1, kTopAnchorY}, {menuButton->boundingBox().minX(), winSize.height}, [this] { onFBClick(); });
    pin(*this, Sprite::fromFile("idol_02.png"), {0.5f, 1}, winSize.at(0.16f, 1), mapScale);
}

void WorldLayer::addPlayerBoards() {
    photoBoard =
        pin(*this, Sprite::fromFrame("photo_board.png"), {0, kTopAnchorY}, winSize.at(0, 1), mapScale, kBoardsZ);
    // The guest picture goes in first because showOwnPhoto replaces whatever photo holds, and
    // keeps it if the player's own can't be used.
    photo = addAt(*photoBoard, Sprite::fromFile("guest.png"), photoBoard->contentSize().center());
    if (fb_log_status) showOwnPhoto();
    cover(*topMenu, *photoBoard, [this] {
        // Asked at the tap, so the button falls silent once the player has logged in.
        if (!fb_log_status) withLogin(kLoginMapPhoto);
    });

    const SpritePtr levelBoard = pin(*this, Sprite::fromFrame("level_board.png"), {0, kTopAnchorY},
                                     {photoBoard->boundingBox().maxX(), winSize.height}, mapScale, kBoardsZ);
    addAt(*levelBoard, Sprite::fromFrame("orb_effect_1.png"), {81, 84})->run(loopAnimation("OrbAnim", 10));
    levelBar = addAt(*levelBoard, ProgressBar::create(Sprite::fromFrame("level_bar.png")), {290, 76});
    levelBar->setPercentage(levelPercent());
    addAt(*levelBoard, Label::bitmap("fonts/scoreSmall1.fnt", std::to_string(playerLevel())), {405, 145}, 0.7f);
}

void WorldLayer::showOwnPhoto() {
    if (!files().exists(ProfilePictures::ownPath()) || !ProfilePictures::fit(ProfilePictures::ownPath())) return;
    const SpritePtr picture = Sprite::fromFile(ProfilePictures::ownPath());
    if (!picture->hasPicture()) return;
    const Size board = photoBoard->contentSize();
    const float longerSide = std::max(picture->contentSize().width, picture->contentSize().height);
    // The old picture goes only after every check has passed. The new one is scaled until its
    // longer side fills 0.7 of the board's width: on a board 200 wide, a 100 by 50 picture gets
    // 1.4 and shows as 140 by 70.
    photo->removeFromParent();
    photo = addAt(*photoBoard, picture, board.at(0.5f, 0.53f), 0.7f * board.width / longerSide);
}

void WorldLayer::setButtonsEnabled(bool enabled) {
    setTouchEnabled(enabled);
    topMenu->setEnabled(enabled);
    giftButton->setEnabled(enabled);
    bonusBoard->button().setEnabled(enabled);
    locationStrip->setButtonsEnabled(enabled);
    // This button lives only as long as its window, so the weak pointer may be empty. The purchase
    // handler switches it off, and this is where it comes back on.
    if (const MenuItemPtr breakButton = lizardPopupButton.lock()) breakButton->setEnabled(enabled);
}

void WorldLayer::updateAllLabels() {
    updateCredits();
    levelBar->setPercentage(levelPercent());
}

void WorldLayer::updateCredits() {
    // Ends a count in progress, and one still waiting for its coins, which would otherwise write
    // older amounts over the balance.
    creditLabel->stopAllActions();
    showCredits(_cData->z_value);
}

void WorldLayer::showCredits(double amount) {
    // Kept as a number because the label holds formatted text; countCreditsUp starts from it.
    shownCredits = amount;
    creditLabel->setText(formatMoney(amount) + "$");
}

void WorldLayer::streamFreeBonus(Vec2 from) {
    const Vec2 to = creditButton->position();
    // Level 10 sends 30 coins; from level 50 on it stays at 70.
    const int coins = std::min(kFewestCoins + playerLevel(), kMostCoins);
    addChild(CoinStream::streamWithNum(coins, from, to, 0, true), kTutorialZ);
    QSUserDefaults::standardUserDefaults().setDouble(kCountUpSeconds, "count_time");
    // The count waits for the flight at kCoinSpeed plus half a second: 400 units give 0.5 + 0.5 =
    // 1 second.
    creditLabel->run(
        sequence(delay(from.distanceTo(to) / kCoinSpeed + kCountUpSeconds / 2), call([this] { countCreditsUp(); })));
}

void WorldLayer::countCreditsUp() {
    // Whole steps from the whole amount shown, none of them past the balance, and the balance itself at the end.
    const double shown = std::trunc(shownCredits);
    const double balance = _cData->z_value;
    // From 1000 to 1050 the step is 50 / 20 = 2.5, rounded up to 3, so the eighteenth amount,
    // 1051, is cut to 1050. Going down, -2.5 becomes -2 and the steps stop at 1012, leaving the
    // rest to the final updateCredits. A fall of fewer than 20 rounds to zero and is shown at
    // once.
    const double step = std::ceil(std::trunc(balance - shown) / kCountUpSteps);
    if (step == 0) return updateCredits();

    constexpr float kStepSeconds = kCountUpSeconds / kCountUpSteps;
    std::vector<Action> steps;
    for (int each = 0; each < kCountUpSteps; ++each) {
        const double amount = shown + each * step;
        steps.push_back(call([this, amount = step > 0 ? std::min(amount, balance) : std::max(amount, balance)] {
            showCredits(amount);
        }));
        steps.push_back(delay(kStepSeconds));
    }
    steps.push_back(delay(kStepSeconds));
    // Reads the balance afresh, so a change during the count is shown too, along with any
    // fraction.
    steps.push_back(call([this] { updateCredits(); }));
    creditLabel->run(sequence(std::move(steps)));
}

void WorldLayer::onCreditClick() {
    playEffect(Sound::ButtonTap);
    addAt(*creditButton, createAutoRemoveParticle("Particles/PushBetButton.plist"),
          creditButton->contentSize().center());
    // Keeps a second tap from pushing the shop twice during the short wait; onEnter enables the
    // buttons again on return.
    disableButtons();
    after(0.2f, [] { director().pushScene(ShopScene::scene(), Transition::fade(1)); });
}

void WorldLayer::onMenuClick() {
    playEffect(Sound::EnterMenu);
    showPopup(SettingLayer::createLayer());
}

void WorldLayer::onIdolClick() {
    playEffect(Sound::ButtonTap);
    locationStrip->idolButton().setEnabled(false);
    // Passed on by value, since the answer comes after this method has returned.
    const auto openCalendar = [] { director().pushScene(DailyBonusLayer::scene(), Transition::fade(1)); };
    if (facebookId.empty()) return openCalendar();
    // The calendar pays for each friend.
    askForCount("findFriend", [openCalendar](int friends) {
        // Stored before the calendar opens, so that it finds the new number. Without a facebookId
        // there is nobody to ask about, and the old number stands.
        friend_count = friends;
        openCalendar();
    });
}
