// What every gamble shows: the panel, the hint, and the pieces that stagings are built from.

#include "core/Effects.h"
#include "core/LocationAssets.h"
#include "core/Numbers.h"
#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "lucky/HistoryStrip.h"
#include "lucky/LuckyChallenge.h"

using namespace engine;

namespace {

constexpr float kSumScale = 0.6f;
/// The width of the sum's well, as a share of the panel's.
constexpr float kSumWidth = 0.22f;

}  // namespace

// Builds the panel just above the window, its lower edge on the upper edge of the window. The
// scale has to be set before the position, since `panelHeight` reads the scaled size. Positions
// and sizes of the children are shares of the unscaled panel, because the panel's scale applies to
// them as well.
void LuckyChallenge::makePanel() {
    topPanel = addChild(Sprite::fromFrame("lucky_top"));
    const Size panel = topPanel->contentSize();
    if (topPanel->hasPicture()) topPanel->setScale(winSize.width / panel.width);
    topPanel->setPosition(winSize.width / 2, winSize.height + panelHeight() / 2);

    // The panel paints the collect button, in its upper left corner.
    const Size button{0.187f * panel.width, 0.55f * panel.height};
    backItem = MenuItem::area(button, [this] { backAction(); });
    backItem->setName("lucky_top");
    // The corner plus half a button to the right and half a button down: on a panel of 1000x200
    // the button is 187x110 and its centre stands at (93.5, 145).
    addAt(*topPanel, backItem, panel.at(0, 1) + button.at(0.5f, -0.5f), 1, 2);

    logo = addAt(*topPanel, Sprite::fromFrame("lucky_logo"), panel.at(0.422f, 0.675f), 1, 1);
    roundLabel = addAt(*logo, Label::bitmap("fonts/RoundCount.fnt", "1"), logo->contentSize().at(0.71f, 0.37f), 0.5f);

    summLabel = Label::bitmap("fonts/scoreBig1.fnt", formatMoney(gamble().summ()), Align::Center);
    // The limit counts in the label's units before scaling, hence the division: a well of 220 on a
    // panel 1000 wide allows about 367, which the scale of 0.6 brings back to 220.
    summLabel->setMaxWidth(kSumWidth * panel.width / kSumScale);
    addAt(*topPanel, summLabel, panel.at(0.82f, 0.65f), kSumScale, 2);

    lastWonLabel = addAt(*topPanel, createNode<HistoryStrip>(gamble().history()), panel.at(0.174f, 0.19f), 1, 1);
}

// The number changes while the logo is moved up by its own height, so the change itself is not
// seen. The round is read at that moment, 0.2 s after the call.
void LuckyChallenge::showRound() {
    const Vec2 outOfSight = logo->contentSize().at(0, 1);
    logo->run(sequence(moveBy(0.2f, outOfSight),
                       call([this] { roundLabel->setText(std::to_string(gamble().round())); }),
                       moveBy(0.2f, -outOfSight)));
}

void LuckyChallenge::showMoneyParticle(float seconds) {
    const ParticlesPtr money = createAutoRemoveParticle("Particles/MoneyWinner.plist");
    money->settings().duration = seconds;
    const Vec2 offset{0.1f * topPanel->contentSize().width, 0.25f * summLabel->contentSize().height};
    addAt(*lastWonLabel, money, summLabel->position() - offset, 0.5f, 3);
}

// Needs the finished panel, whose height sets the place: under a panel 100 high in a window of 768
// the hint stands at 588.
void LuckyChallenge::makeCTA() {
    const Vec2 belowPanel{winSize.width / 2, winSize.height - 1.8f * panelHeight()};
    cta = addAt(*this, Sprite::fromFrame(namePrefix + "_cta"), belowPanel, sceneScale, 1);
    cta->setOpacity(0);
}

void LuckyChallenge::reShowCTA(float wait) {
    cta->run(sequence(delay(wait), spawn(hintBeat(fScaleN), fadeIn(0.2f))));
}

void LuckyChallenge::beginCTAAnimation() {
    cta->run(repeatForever(hintBeat(sceneScale)));
}

// The beat repeats forever, so it has to be stopped first or it would go on changing the scale
// against the shrinking.
void LuckyChallenge::chooseDisapear() {
    cta->stopAllActions();
    cta->run(spawn(fadeOut(0.3f), scaleTo(0.3f, 0.1f * sceneScale)));
}

// `chooseDisapear` left the hint at a tenth of its size, so the scale is restored before it fades
// in. The next round waits for the end of that fade.
void LuckyChallenge::animateCTAAndNextRoud(float wait) {
    cta->setScale(sceneScale);
    cta->run(sequence(delay(wait), spawn(hintBeat(sceneScale), fadeIn(0.2f)), call([this] {
                          beginCTAAnimation();
                          playNextRound();
                      })));
}

MenuItem& LuckyChallenge::addObject(Side side, std::string_view frame, int z, Vec2 scale) {
    const SpritePtr picture = Sprite::fromFrame(frame);
    picture->setScale(scale.x, scale.y);
    // The tap area is taken from the scaled bounding box, so the picture has to be scaled before
    // this.
    const MenuItemPtr object = MenuItem::area(picture->boundingBox().size, [this, side] { animateTouch(side); });
    picture->setPosition(object->contentSize().center());
    object->addChild(picture);
    object->setName(std::string(frame));
    object->setOpacity(0);
    object->setEnabled(false);

    (side == Side::Left ? leftObject : rightObject) = addChild(object, z);
    (side == Side::Left ? leftSprite : rightSprite) = picture;
    return *object;
}

MenuItem& LuckyChallenge::addObject(Side side, std::string_view frame, int z) {
    return addObject(side, frame, z, {sceneScale, sceneScale});
}

// Both sides must have been added with `addObject`, as `objectOn` dereferences the stored
// pointers.
void LuckyChallenge::fadeInObjects(float seconds) {
    for (const Side side : kSides) objectOn(side).run(fadeIn(seconds));
}

void LuckyChallenge::addCover(SpritePtr cover, Vec2 anchor, Vec2 position, int z) {
    cover->setAnchor(anchor);
    cover->setPosition(position);
    cover->setScale(sceneScaleX, sceneScaleY);
    cover->setOpacity(0);
    cover->run(fadeIn(0.3f));
    addChild(std::move(cover), z);
}

ParticlesPtr LuckyChallenge::addParticles(std::string_view plist, Vec2 position, int z) {
    ParticlesPtr particles = LocationGetParticleSystemQuad(luckGameAssetPath(plist));
    particles->setRemovesWhenDone(true);
    return addAt(*this, std::move(particles), position, sceneScale, z);
}
