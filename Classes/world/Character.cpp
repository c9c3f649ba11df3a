/*
 * Builds a map figure in one of two forms and animates it as the highlight comes and goes. A
 * locked figure gets a single tap area over its whole size, an open one two buttons, and taps
 * reach the owner through `onChoice`. Whether `unlockItem` is set tells the two forms apart after
 * `init`. `setActive` and `setInActive` mirror each other: the buttons swing past the sides, and
 * the menu changes between front and back while they are out there.
 */
#include "world/Character.h"

#include <utility>

#include "core/Effects.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "world/MapRules.h"

using namespace engine;

namespace {

constexpr float kShinePauseSeconds = 7;
/// How far from the figure's sides the buttons swing, and at what share of its height they do that and come to rest.
constexpr float kSwing = 30;
constexpr float kSwingHeight = 0.4f;
constexpr float kRestHeight = 0.55f;
/// Level with the volcano's crater.
constexpr float kWeatherHeight = 0.72f;

}  // namespace

std::shared_ptr<Character> Character::createCharacter(Status status, int kind, Handler onChoice) {
    return createNode<Character>(status, kind, std::move(onChoice));
}

bool Character::init(Status status, int newKind, Handler handler) {
    kind = newKind;
    onChoice = std::move(handler);
    setFrame(fmt::format("character_{:02}_{}.png", kind, status == Status::Locked ? "lock" : "unlock"));
    // The menu must exist before either builder runs, as both add their items to it. Both also lay
    // things out by `contentSize()`, so the frame is set earlier still.
    menu = addChild(Menu::create());
    if (status == Status::Locked) {
        buildLock();
    } else {
        addWeather();
        buildButtons();
    }
    return true;
}

void Character::buildLock() {
    const Size size = contentSize();
    // `kind` counts from 1 and the level lookup from 0, hence the subtraction.
    const SpritePtr levelPad = addAt(*this, Sprite::fromFrame("level_pad.png"), {size.width / 2, 222}, 0.8f);
    addAt(*levelPad, Label::bitmap("fonts/Gold_1.fnt", std::to_string(unlockLevelOf(kind - 1))), {size.width / 2, 69},
          0.8f);
    unlockItem = addAt(*menu, MenuItem::area(size, [this] { onChoice(*this, Choice::Unlock); }), size.center());
    unlockItem->setName(hasPicture() ? frame()->name : "");
    // Stays off until `setActive`, so a locked figure answers taps only while highlighted.
    unlockItem->setEnabled(false);
}

void Character::addWeather() {
    addAt(*this, ParticleSystem::create(fmt::format("Particles/island_{}.plist", kind)),
          contentSize().at(0.5f, kWeatherHeight))
        ->setMotion(ParticleSystem::Motion::Grouped);
}

void Character::buildButtons() {
    // The map opens on the first location, whose buttons are out already.
    constexpr float kFirstOverhang = 20;
    const Size size = contentSize();
    casualItem = addAt(*menu, makeButton("casual_01.png", "casual_02.png", [this] { onChoice(*this, Choice::Casual); }),
                       {-kFirstOverhang, size.height * kRestHeight});
    rivalsItem = addAt(*menu, makeButton("rivals_01.png", "rivals_02.png", [this] { onChoice(*this, Choice::Rivals); }),
                       {size.width + kFirstOverhang, size.height * kRestHeight});
    rivalsItem->setDisabledImage(Sprite::fromFrame("rivals_03.png"));
    rivalsItem->setEnabled(mayJoinTourney());
    // The shine runs on the image, not on the item, so the `stopAllActions` calls on the items in
    // `setActive` and `setInActive` leave it going.
    casualItem->normalImage()->run(loopAnimation("CasualAnim", kShinePauseSeconds));
    rivalsItem->normalImage()->run(loopAnimation("TourneyAnim", kShinePauseSeconds));
    casualItem->setName("casual_01.png");
    rivalsItem->setName("rivals_01.png");
    // For the first location this makes the first `setActive` return early, with the buttons left
    // where they stand.
    menuShown = kind == 1;
    menu->setVisible(menuShown);
}

void Character::setActive() {
    // A locked figure has neither button, so it must leave before they are touched.
    if (unlockItem) return unlockItem->setEnabled(true);
    if (std::exchange(menuShown, true)) return;
    rivalsItem->setEnabled(mayJoinTourney());

    const Size size = contentSize();
    const auto comeOut = [&](MenuItem& item, float side, float outward) {
        // A hidden menu starts from the middle of the figure. If the buttons are still on their
        // way back, they turn round where they are.
        if (!menu->isVisible()) item.setPosition(size.at(0.5f, kRestHeight));
        // Also cancels a pending `goBack`, whose last step would otherwise hide the menu again.
        item.stopAllActions();
        // On a figure 400 wide the Casual button goes from x 200 to -30, comes to the front there,
        // settles at x 0 and dips by 5 once.
        item.run(sequence(moveTo(0.3f, size.at(side, kSwingHeight) + Vec2(outward, 0)), call([this] { showMenu(); }),
                          delay(0.1f), moveTo(0.2f, size.at(side, kRestHeight)), moveBy(0.1f, {0, -5}),
                          moveBy(0.1f, {0, 5})));
    };
    comeOut(*casualItem, 0, -kSwing);
    comeOut(*rivalsItem, 1, kSwing);
    // Visibility has to change last: both `comeOut` calls and this test read it. Only a fresh
    // start is sent behind the figure.
    if (!menu->isVisible()) hideMenu();
    menu->setVisible(true);
}

void Character::setInActive() {
    if (unlockItem) return unlockItem->setEnabled(false);
    if (!std::exchange(menuShown, false)) return;

    const Size size = contentSize();
    const auto goBack = [&](MenuItem& item, float side, float outward) {
        item.stopAllActions();
        // The menu stays visible for the whole 0.6 seconds, which lets `setActive` tell a retreat
        // under way from a hidden menu.
        item.run(sequence(moveTo(0.2f, size.at(side, kSwingHeight) + Vec2(outward, 0)), delay(0.1f),
                          call([this] { hideMenu(); }), moveTo(0.3f, size.center()),
                          call([this] { menu->setVisible(false); })));
    };
    goBack(*casualItem, 0, -kSwing);
    goBack(*rivalsItem, 1, kSwing);
}

Vec2 Character::casualButtonPosition() const {
    // A locked figure gives its centre. During a swing the result is the button's momentary place,
    // not its resting one.
    return convertToWorld(casualItem ? casualItem->position() : contentSize().center());
}
