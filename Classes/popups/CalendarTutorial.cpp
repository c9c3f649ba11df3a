/*
 * Leads a new player through collecting the daily bonus and on to the map. Both pages reuse one
 * guide and one bubble, which init leaves unplaced until showPage sets them to the left or right.
 * The saved tutorial step is moved on as the second page opens and again when the player taps, so
 * a restart resumes at the right place.
 */
#include "popups/CalendarTutorial.h"

#include "core/MixPanel.h"
#include "core/Tutorial.h"
#include "popups/Pieces.h"
#include "world/WorldLayer.h"

using namespace engine;
using namespace popup;

namespace {

constexpr const char* kHintTimer = "tutorTimer";
constexpr float kHintAfterSeconds = 10;

// The two pages, as analytics numbers the whole tutorial.
constexpr int kCollectPage = 2;
constexpr int kCollectedPage = 3;

void tutorAction() {
    setTutorStep(TutorStep::MapTour);
    director().replaceScene(WorldLayer::scene(), Transition::crossFade(1));
}

}  // namespace

bool CalendarTutorial::init() {
    const SpritePtr glow = addFrame(*this, "Tutorial_glow_01.png", winSize.at(1, 1));
    // Stretches the glow to the full height of the window; without a picture there is no height to
    // divide by.
    if (glow->hasPicture()) glow->setScale(winSize.height / glow->contentSize().height);
    glow->setAnchor({1, 1});
    glow->setFlippedX(true);

    guide = addAt(*this, Sprite::fromFile("loading_pers_4.png"), {}, fScaleN);
    bubble = addAt(*this, Sprite::create(), {}, fScaleN);
    return true;
}

void CalendarTutorial::askToCollect() {
    showPage("Frame_Tutorial_02.png", false);
    MixPanel::logTutorialEvent(kCollectPage);
}

void CalendarTutorial::sendToMap() {
    showPage("Frame_Tutorial_03.png", true);
    // The step has to be read before the next line changes it. A player who comes back to this
    // page already has the later step, so the event is not logged twice.
    if (tutorStep() == TutorStep::CollectDailyBonus) MixPanel::logTutorialEvent(kCollectedPage);
    setTutorStep(TutorStep::DailyBonusCollected);

    addChild(makeTapAnywhere(tutorAction));
}

void CalendarTutorial::showPage(std::string_view frame, bool onTheRight) {
    const Vec2 inset = guide->boundingBox().size.at(0.45f, 0.1f);
    guide->setPosition(onTheRight ? winSize.width - inset.x : inset.x, inset.y);
    bubble->setFrame(frame);
    bubble->setPosition(winSize.at(onTheRight ? 0.8f : 0.2f, 0.2f));

    // The hint's ten seconds start afresh with each page, and a hint left from the page before
    // goes away.
    cancelHint();
    scheduleOnce(kHintTimer, kHintAfterSeconds,
                 [this] { tapHint = addAt(*this, makeTapHint(0.4f * fScaleN), winSize.center()); });
}

void CalendarTutorial::cancelHint() {
    unschedule(kHintTimer);
    if (tapHint) std::exchange(tapHint, nullptr)->removeFromParent();
}
