/*
 * Builds an announcement overlay whose veil, banner, name and plate start transparent or outside
 * the window, then plays it as a chain of timers. `init` attaches the overlay to its parent and
 * starts the chain: the symbol copies fly, the other parts glide in, and only then is the tap area
 * enabled. The tap fades the overlay out and, a moment later, `exitDo` may ask the slot scene to
 * close its doors. The steps share the member nodes, so each relies on the earlier ones having
 * run.
 */
#include "bonus/BonusGameWait.h"

#include <utility>

#include "core/Audio.h"
#include "core/CommonUtiles.h"
#include "core/Effects.h"
#include "core/Globals.h"
#include "core/Screen.h"
#include "core/Symbols.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "reels/SymbolFrames.h"
#include "slot/GameControllerView.h"

using namespace engine;

namespace {

constexpr auto kSheet = "congratsbonus.plist";
constexpr int kZInParent = 255;
// Entries without a value follow the one before: the glow is at -8, just above the backdrop, and
// the plate at 2, just above the symbols.
enum Z { kZBackdrop = -9, kZGlow, kZSymbols = 1, kZTapPlate, kZBanner = 10, kZName = 30 };
constexpr float kEntranceSeconds = 0.7f;
constexpr float kExitSeconds = 0.3f;

/// Every slot scene loads its own list, so nothing here outlives a visit.
std::vector<std::string> bonusGameNames;

// A location outside the list gives an empty name. Only the letters a to z are raised; other bytes
// stay as they are.
std::string currentGameName() {
    if (locationIndex < 0 || locationIndex >= std::ssize(bonusGameNames)) return {};
    std::string name = bonusGameNames[locationIndex];
    for (char& letter : name) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return name;
}

float heightOf(const NodePtr& node) {
    return node->boundingBox().size.height;
}

}  // namespace

std::shared_ptr<BonusGameWait> BonusGameWait::initWithSpritePos(std::span<const Vec2> positions, Node& parent,
                                                                int startFlag) {
    return createNode<BonusGameWait>(positions, parent, startFlag);
}

void BonusGameWait::loadBonusGameNames(std::vector<std::string> names) {
    bonusGameNames = std::move(names);
}

bool BonusGameWait::init(std::span<const Vec2> positions, Node& parent, int flag) {
    frameCache().addSheet(kSheet);
    startFlag = flag;
    backdrop = addChild(makeVeil(), kZBackdrop);
    backdrop->setOpacity(0);
    for (const Vec2 position : positions) {
        const SpritePtr copy = Sprite::fromFrame(symbolFrameName(kPlaySymbolBonus));
        symbolCopies.push_back(addAt(*this, copy, position, static_cast<float>(realN), kZSymbols));
    }
    addBanner();
    addTapPlate();
    addGameName();

    // `shared_from_this` needs an owner to exist already, so `init` has to run on an object made
    // through `createNode`.
    parent.addChild(shared_from_this(), kZInParent);
    addStartItem(parent);
    after(0.3f, [this] { beginAnimations(); });
    return true;
}

void BonusGameWait::onCleanup() {
    frameCache().removeSheet(kSheet);
}

void BonusGameWait::addBanner() {
    banner = addAt(*this, Sprite::fromFrame("congrats_bonusgame"), winSize.at(0.5f, 1), fScaleN, kZBanner);
    // Rests the banner's lower edge on the top of the window. The height includes the scale, so it
    // is read after `addAt` has set that. With a window 768 high and a banner of 300, y is 768 +
    // 150 = 918.
    banner->setPositionY(winSize.height + heightOf(banner) / 2);

    const Size size = banner->contentSize();
    bannerTitle = addAt(*banner, Sprite::fromFrame("congrats_bonus"), size.at(0.5f, 0.305f));
    bannerTitle->run(repeatForever(sequence(scaleTo(0.8f, 0.7f), scaleTo(0.8f, 1))));
    for (const float across : {0.132f, 0.868f}) {
        const ParticlesPtr fire = createAutoRemoveParticle("Particles/Congrats_Fire.plist");
        emitters.push_back(addAt(*banner, fire, size.at(across, 0.385f), 1, 1));
    }
}

void BonusGameWait::addTapPlate() {
    tapPlate = addAt(*this, Sprite::fromFrame("feature_taptostart_base"), winSize.at(0.5f, 0), fScaleN, kZTapPlate);
    tapPlate->setPositionY(-heightOf(tapPlate) / 2);
    // Lets the plate's fade in `touchAction` take the label with it.
    tapPlate->setCascadeOpacity(true);
    addAt(*tapPlate, Sprite::fromFrame("feature_taptostart_label"), tapPlate->contentSize().at(0.5f, 0.25f));
}

void BonusGameWait::addGameName() {
    const LabelPtr label = Label::bitmap("fonts/PauseBigBlue.fnt", currentGameName());
    gameNameLabel = addAt(*this, label, winSize.at(0.5f, 0), fScaleN * 0.5f, kZName);
    // The limit is in the label's own units, before scaling: at scale 0.5 a window of 1136 allows
    // 2272, which is shown as 1136.
    label->setMaxWidth(winSize.width / label->scaleX());
    label->setPositionY(-heightOf(label));
}

void BonusGameWait::addStartItem(Node& parent) {
    // The item belongs to the parent, not to the overlay, so the callback may run after the
    // overlay is gone. A strong pointer would also form a cycle, since the overlay holds the item.
    const auto tapped = [weak = weakAs<BonusGameWait>()] {
        if (const auto self = weak.lock()) self->touchAction();
    };
    startItem = addAt(parent, MenuItem::area(winSize, tapped), winSize.center(), 1, kZInParent + 1);
    startItem->setName("start_bonus_game");
    startItem->setEnabled(false);
}

void BonusGameWait::beginAnimations() {
    // Empties the member at once, so the overlay no longer holds the copies and `removeSelf` can
    // let them go.
    for (const NodePtr& copy : std::exchange(symbolCopies, {})) flyToMiddle(*copy);
    // Runs on its own timer instead of the end of a flight, so the banner also comes when there
    // were no positions.
    after(3, [this] { delayAction3(); });
}

void BonusGameWait::flyToMiddle(Node& copy) {
    const Vec2 middle = winSize.center() + Vec2(0, copy.contentSize().height / 2);
    addAt(copy, createAutoRemoveParticle("Particles/behind_bonus.plist"), copy.contentSize().center());
    const Action addPQFunc = call([this, middle] {
        // The burst is added to the overlay because the copy is about to fade and be removed.
        addAt(*this, createAutoRemoveParticle("Particles/AdvancedSymbolWin.plist"), middle, 1, kZSymbols);
        playEffect(Sound::FeatureLaser);
    });
    copy.run(sequence(easeSineOut(windingFlight(2, copy.position(), middle)), addPQFunc, fadeOut(0.4f), removeSelf()));
}

void BonusGameWait::delayAction3() {
    const auto glide = [](const NodePtr& node, float y) {
        node->run(easeExponentialOut(moveTo(kEntranceSeconds, {winSize.width / 2, y})));
    };
    // With the window at 768 and the banner at 300, the banner stops at 384 + 75 = 459 and the
    // name at 384 - 90 = 294.
    glide(banner, winSize.height / 2 + 0.25f * heightOf(banner));
    glide(gameNameLabel, winSize.height / 2 - 0.3f * heightOf(banner));
    glide(tapPlate, heightOf(tapPlate) / 2);
    backdrop->run(fadeIn(kEntranceSeconds));
    playEffect(Sound::Feature);
    after(kEntranceSeconds, [this] { delayAction07(); });
}

void BonusGameWait::delayAction07() {
    playEffect(Sound::FeatureReveal);
    startItem->setEnabled(true);
    const ParticlesPtr glow = createAutoRemoveParticle("Particles/LevelUpBackground.plist");
    // Kept with the fires so that `touchAction` stops it too. Taps are accepted only from this
    // step on.
    emitters.push_back(addAt(*this, glow, winSize.at(0.5f, 1), 1, kZGlow));
}

void BonusGameWait::touchAction() {
    // Disabled first, so that a second tap cannot start the exit again.
    startItem->setEnabled(false);
    playEffect(Sound::TapToStartFeature);
    // The veil waits for the other parts to fade and is gone after 0.6 seconds, just before
    // `exitDo` at 0.65.
    backdrop->run(sequence(delay(kExitSeconds), fadeOut(kExitSeconds), removeSelf()));
    for (const NodePtr& node : {banner, gameNameLabel}) node->run(sequence(fadeOut(kExitSeconds), removeSelf()));
    for (const NodePtr& node : {bannerTitle, tapPlate}) node->run(fadeOut(kExitSeconds));
    for (const ParticlesPtr& emitter : emitters) emitter->stopEmitting();
    after(0.65f, [this] { exitDo(); });
}

void BonusGameWait::exitDo() {
    const auto slot = GameControllerView::sharedGameController();
    // The flag is cleared as it is read, so the doors are asked to close at most once.
    if (std::exchange(startFlag, 0) != kStartsGame || !slot) return;
    SpritePtr upper, lower;
    CommonUtiles::makeUp(upper, lower, false, *slot);
    slot->animateCloseUp(upper, lower, true);
}
