// What the slot scene offers between spins: the shop, a higher bet, and the end of a location's promotion.

#include "core/Audio.h"
#include "core/Globals.h"
#include "core/Promotions.h"
#include "core/QSUserDefaults.h"
#include "core/Screen.h"
#include "core/Tables.h"
#include "core/VyxMultiWindow.h"
#include "engine/Engine.h"
#include "popups/CreditsOver.h"
#include "popups/ShopScene.h"
#include "popups/TutorialScene.h"
#include "slot/GameControllerView.h"
#include "slot/hud/HighBetOffer.h"
#include "slot/hud/Layout.h"

using namespace engine;

namespace {

/// A player who cannot spin is offered the shop below this many credits for each level.
constexpr int kCreditFloorPerLevel = 5;
// Any other location that is still locked draws on volcanoPromo in checkPromoCount.
constexpr int kUnderwaterPromoLocation = 2;
// hideMaxBet finds the tap area by this tag, so that it can go ahead of its banner.
constexpr int kMaxBetButtonTag = 101;
constexpr std::string_view kOfferExpiredText =
    "Sorry, but this location is\nno longer available to play\nwithout unlocking.\n\n"
    "To continue playing this stage,\nyou have to unlock it or wait until\nthe next offer!";

// Running actions are stopped first, or a fade-in still under way would work against the fade-out.
// The opacity cascades so that labels and child sprites vanish with their parent, which then
// removes itself.
void fadeAway(Node& node) {
    node.stopAllActions();
    node.cascadeOpacityThroughout();
    node.run(sequence(fadeOut(0.2f), removeSelf()));
}

/// Takes one play off a running promotion, here and in the store.
void countDownPromo(PromoInfo& promo, const char* storeKey) {
    if (!promo.active) return;
    --promo.count;
    auto& defaults = QSUserDefaults::standardUserDefaults();
    ValueMap stored = defaults.dictionaryForKey(storeKey);
    // An empty result means nothing is stored under the key, and then no record is created that
    // would hold a count alone.
    if (stored.empty()) return;
    // Only the count is replaced; the other entries of the stored record are written back as they
    // were read.
    stored["count"] = promo.count;
    defaults.setObject(stored, storeKey);
}

}  // namespace

// Runs from putDataAndAnimate once a run is accepted, so a refused press leaves both offers on
// screen.
void GameControllerView::beforeSpinCleanUp() {
    hideMaxBet();
    hideCreditsOver();
}

// Being short of the floor is not enough; the slot must also be in CannotSpin. At level 10 the
// floor is 5 * 10 = 50 credits, so 49 brings up the dialog and 50 does not.
void GameControllerView::checkAndShowCreditsOver() {
    const bool isBroke = _cData->z_value < static_cast<double>(kCreditFloorPerLevel) * playerLevel();
    if (_cData->slotState == SlotState::CannotSpin && isBroke) showCreditsOver();
}

void GameControllerView::showCreditsOver() {
    // A second call replaces the dialog instead of stacking another over it.
    if (creditsOverDialog) creditsOverDialog->removeFromParent();
    playEffect(Sound::NagWindow);
    disableAllButtons();
    creditsOverDialog = addChild(CreditsOver::createCredits(), hud::kZOverlay);
    creditsOverDialog->setPosition(winSize.center());
}

void GameControllerView::hideCreditsOver() {
    // The member is cleared before the fade begins, so a dialog opened during those 0.2 seconds is
    // not confused with the one leaving.
    if (creditsOverDialog) fadeAway(*std::exchange(creditsOverDialog, nullptr));
    // Runs even when no dialog was open, so each call leaves the buttons enabled.
    enableAllButtons();
}

void GameControllerView::gotoShop() {
    acknowledgeTap();
    // Removed at once rather than faded, as the shop's transition covers the scene anyway.
    if (creditsOverDialog) std::exchange(creditsOverDialog, nullptr)->removeFromParent();
    disableAllButtons();
    director().pushScene(ShopScene::scene(), Transition::fade(1));
}

void GameControllerView::showTutor() {
    addChild(TutorialScene::create(), hud::kZOverlay);
    // The old state is kept in prevSlotState. While the state is Tutorial, spinButtonPress finds
    // neither a running nor a ready slot and begins no run.
    _cData->prevSlotState = std::exchange(_cData->slotState, SlotState::Tutorial);
}

void GameControllerView::showMaxBet() {
    if (maxBetBanner) maxBetBanner->removeFromParent();
    maxBetBanner = interfaceLayer->addChild(Sprite::fromFrame("maxbet_main"), 100);
    // The content size is unscaled. It is multiplied by fScaleN for the banner's place on the
    // screen, but used as it is for the children, which are scaled along with the banner.
    const Size size = maxBetBanner->contentSize();
    maxBetBanner->setScale(fScaleN);
    maxBetBanner->setPosition(0.71f * winSize.width, 0.9f * size.height * fScaleN);
    hud::addFigure(*maxBetBanner, "fonts/scoreSmall1.fnt", 0.5f, size.at(0.5f, 0.46f), 0.72f * size.width)
        ->setText(fmt::format("{}$", levelMaxBets[_cData->stageCount]));

    // The banner's lower part only points at the bet panel, whose buttons must stay within reach.
    auto button = MenuItem::area({size.width, 0.76f * size.height}, [this] { setMaxClick(); });
    button->setName("maxbet_main");
    button->setPosition(size.at(0.5f, 0.62f));
    maxBetBanner->addChild(button, 1, kMaxBetButtonTag);

    maxBetBanner->setCascadeOpacity(true);
    // Starts invisible for the fade-in; the cascade set just before makes the amount and the other
    // children appear with the banner.
    maxBetBanner->setOpacity(0);
    maxBetBanner->run(sequence(fadeIn(0.3f), scaleTo(0.2f, 1.1f * fScaleN), scaleTo(0.2f, fScaleN)));
}

void GameControllerView::setMaxClick() {
    acknowledgeTap();
    // BetSet takes the new bet at once, while BetNow follows here only between spins. A run in
    // progress measures its wins and its money pot in BetNow, so changing it midway would falsify
    // both.
    _cData->BetSet = levelMaxBets[_cData->stageCount];
    if (isBetweenSpins()) {
        _cData->BetNow = _cData->BetSet;
        updateBetIndex();
    }
    updateBetLabel(_cData->BetSet);
    hideMaxBet();
}

void GameControllerView::hideMaxBet() {
    if (!maxBetBanner) return;
    // The tap area goes first, since the banner stays for another 0.2 seconds while it fades and
    // must not take a second tap.
    maxBetBanner->removeChildByTag(kMaxBetButtonTag);
    fadeAway(*std::exchange(maxBetBanner, nullptr));
}

void GameControllerView::showHighBet() {
    // An offer already on screen is renewed, so there is never a second one over it.
    if (highBetOffer) {
        highBetOffer->renew();
        return;
    }
    betPlusButton->setEnabled(false);
    betMinusButton->setEnabled(false);
    const auto appeared = [this] { enableHighBetButton(); };
    const auto gone = [this] {
        // Clearing the pointer lets the next showHighBet build a new offer instead of renewing one
        // that has gone.
        highBetOffer = nullptr;
        enableAllButtons();
    };
    highBetOffer =
        addChild(createNode<HighBetOffer>(betHand->number_of_played_lines(), appeared, gone), hud::kZOverlay);
}

void GameControllerView::enableHighBetButton() {
    for (const auto& button : {betPlusButton, betMinusButton, spinButton, shopButton, linesButton}) {
        button->setEnabled(true);
    }
}

// Counts one play off the location's promotion and returns true only when that ends it and the
// window is opened. An unlocked location returns early and costs no play. A count of 3 drops to 2
// and play goes on; a count of 1 drops to 0 and the offer expires.
bool GameControllerView::checkPromoCount() {
    if (_cData->locationsUnlocked[locationIndex]) return false;
    const bool isUnderwater = locationIndex == kUnderwaterPromoLocation;
    PromoInfo& promo = isUnderwater ? underwaterPromo : volcanoPromo;
    // The count from before is needed too: an active promotion already at 0 goes to -1, which the
    // test for 0 afterwards would miss.
    const int before = promo.count;
    countDownPromo(promo, isUnderwater ? kUnderWater : kVolcano);
    if (before != 0 && promo.count != 0) return false;

    promo = {};
    // A run that started under the window would be forfeited by its button.
    setAutoSpin(false);
    VyxMultiWindow::initWithTitle(VyxMultiWindow::kLeavesLocation, "OFFER EXPIRED", kOfferExpiredText, nullptr, {},
                                  {"OK", "blue"})
        ->addWithAnimationTo(*this);
    return true;
}
