/*
 * Shows a popup that asks for a review, with an OK button and a way to put it off. Its pieces
 * slide in from different edges of the screen, and their idle animations wait until the slide is
 * nearly done. Either answer disables its own button, does its work and ends in `close`, which
 * fades the popup out and then removes it.
 */
#include "popups/AskReviewScene.h"

#include "core/AdsManager.h"
#include "core/Audio.h"
#include "core/QSUserDefaults.h"
#include "core/Tables.h"
#include "popups/Pieces.h"

using namespace engine;
using namespace popup;

namespace {

constexpr const char* kSheet = "askreview.plist";
constexpr const char* kReminderKey = appiraterKeys[6];
constexpr int kStarCount = 5;
/// When everything has as good as arrived, and the idle animations start.
constexpr float kSettledSeconds = 0.48f;

// Puts the node at its start at once, so that it is not seen at its goal before the slide. The
// easing covers nearly the whole way early, which is why idle animations may start just before the
// half second is over.
void slideIn(Node& node, Vec2 from, Vec2 to) {
    node.setPosition(from);
    node.run(easeExponentialOut(moveTo(0.5f, to)));
}

}  // namespace

std::shared_ptr<AskReviewScene> AskReviewScene::create() {
    return createNode<AskReviewScene>();
}

bool AskReviewScene::init() {
    // The pieces below take their frames from this sheet, so it is loaded first; `onCleanup`
    // removes it again.
    frameCache().addSheet(kSheet);
    addChild(makeBackdrop());
    addChild(UnderlayEnd::create());
    addQuestionAndLater(addMainPicture());
    addOkButton();
    return true;
}

void AskReviewScene::onCleanup() {
    frameCache().removeSheet(kSheet);
}

// Returns where the picture will come to rest, not where it is: it is still above the screen when
// the question is lined up with it.
Vec2 AskReviewScene::addMainPicture() {
    const SpritePtr main = addFrame(*this, "askreview-main.png", {}, fScaleN);
    const float height = main->boundingBox().size.height;
    const Vec2 target = winSize.center() + Vec2(0, 0.15f * height);
    slideIn(*main, {target.x, winSize.height + height}, target);

    for (int i = 0; i < kStarCount; ++i) {
        const auto place = static_cast<float>(i);
        const SpritePtr star = addFrame(*main, "askreview-star.png", {});
        // The stars are children of the picture, so they are placed in its unscaled size. Each
        // step is 1.05 star widths, which leaves a twentieth of a star between neighbours.
        star->setPosition(main->contentSize().at(0.22f, 0.25f) + star->contentSize().at(1.05f * place, 0));
        // Each star starts 0.07 seconds after the one before it, the last at 0.48 + 0.28 = 0.76
        // seconds.
        star->run(sequence(delay(kSettledSeconds + 0.07f * place), bob(star->contentSize().at(0, -0.2f), 0.8f)));
    }
    return target;
}

void AskReviewScene::addQuestionAndLater(Vec2 mainTarget) {
    const SpritePtr question = addFrame(*this, "askreview-ask.png", {}, fScaleN);
    const Size questionSize = question->boundingBox().size;
    const Vec2 questionTarget = mainTarget + questionSize.at(-0.41f, -0.37f);
    slideIn(*question, {-questionSize.width, questionTarget.y}, questionTarget);

    const SpritePtr later = addFrame(*this, "askreview-later.png", {}, fScaleN);
    const Size laterSize = later->boundingBox().size;
    // This resting place also serves as the goal of the hot spot's slide below.
    later->setPosition(mainTarget.x + 1.35f * laterSize.width, questionTarget.y);
    laterArea = addChild(makeHotSpot("askreview-later.png", laterSize * 0.5f, [this] { laterButtonClick(); }));
    slideIn(*laterArea, {winSize.width + laterSize.width / 2, questionTarget.y}, later->position());
}

void AskReviewScene::addOkButton() {
    okButton = addAt(*this, makeButton("askreview-okback.png", [this] { okButtonClick(); }), {}, fScaleN);
    const float height = okButton->boundingBox().size.height;
    slideIn(*okButton, {winSize.width / 2, -height}, winSize.center() - Vec2(0, 1.2f * height));

    const Vec2 centre = okButton->contentSize().center();
    const auto addLight = [&] {
        // The light starts at scale 0 and so stays unseen until `spinLights` takes over.
        SpritePtr light = addAt(*okButton, Sprite::fromFile("underbuttonlight.png"), centre, 0);
        light->setBlend(Blend::Additive);
        light->setOpacity(160);
        return light;
    };
    // Both lights are made now, as the lambda is built, and not when it runs. That puts them on
    // the button before the label that is added next.
    after(kSettledSeconds, [first = addLight(), second = addLight()] { spinLights(*first, *second, 1); });
    addFrame(*okButton, "askreview-ok.png", centre)->run(sequence(delay(kSettledSeconds), throb(1.1f, 1, 0.4f)));
}

void AskReviewScene::okButtonClick() {
    // The button stays on screen while the popup fades, so it is switched off first to keep a
    // second tap from repeating all this.
    okButton->setEnabled(false);
    AdsManager::rateUS();
    playEffect(Sound::PlayNow);
    close();
}

void AskReviewScene::laterButtonClick() {
    laterArea->setEnabled(false);
    // Stores the time at which the player put the review off.
    QSUserDefaults::standardUserDefaults().setDouble(static_cast<double>(engine::clock().seconds()), kReminderKey);
    playEffect(Sound::CreditsOver);
    close();
}

void AskReviewScene::close() {
    fadeAway(*this, 0.5f);
    // The removal waits 1.1 seconds, well past the 0.5 seconds of the fade.
    run(sequence(delay(1.1f), removeSelf()));
}
