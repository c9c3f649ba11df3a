/*
 * Runs the tutorial as a small state machine driven by taps. `showOver` puts a dark cover and a
 * greeting over the scene, together with a tap area as large as the window, and each tap calls
 * `tutorAction`, which counts it and shows the next page or finishes. What changes from page to
 * page hangs under `page`, so it can be cleared in one go. The scene's own layers are raised for
 * the pages, and `finish` has to lower them again.
 */
#include "slot/hud/SlotTutorial.h"

#include "core/MixPanel.h"
#include "core/Screen.h"
#include "core/Tutorial.h"
#include "engine/Engine.h"
#include "slot/hud/Layout.h"

using namespace engine;

/// A text and its arrow, placed at fractions of the window.
struct SlotTutorial::Hint {
    const char* text;
    Vec2 place;
    Vec2 arrowPlace;
    float arrowRotation;
    float size = 26;
};

namespace {

/// The greeting's number among all the pages of the tutorial, for analytics.
constexpr int kGreetingStep = 8;
/// Lifts a layer above the cover.
constexpr int kLift = 1000;
constexpr float kFontSize = 64;
constexpr Color kHintColor{248, 249, 171};
constexpr Color kPromptColor{10, 240, 220};

// Shifts by an amount instead of setting a depth, so the layers keep their order among themselves
// and the opposite shift restores them. A layer at 30 goes to 1030, above the cover at 100 and
// below the tap area at 2000.
void shiftDepth(Node& node, int by) {
    node.setZOrder(node.zOrder() + by);
}

void addText(Node& parent, std::string_view text, float size, Color color, Vec2 place) {
    auto label = parent.addChild(Label::bitmap("fonts/White.fnt", text, Align::Center));
    // Sizes are given in the units of `kFontSize`: a size of 26 scales the font by 26 / 64, about
    // 0.41, times `fScaleN`.
    label->setScale(fScaleN * size / kFontSize);
    label->setColor(color);
    label->setPosition(winSize.at(place.x, place.y));
}

}  // namespace

void SlotTutorial::showOver(Node& scene, Subjects subjects, std::function<void()> tapped) {
    auto tutorial = scene.addChild(std::make_shared<SlotTutorial>(), hud::kZOverlay);
    tutorial->subjects = std::move(subjects);
    tutorial->addChild(Sprite::fromFile("temno.png", {{}, winSize}))->setPosition(winSize.center());
    tutorial->page = tutorial->addChild(Node::create());

    // Above the lifted layers too, so that a tap on a control turns the page like any other.
    tutorial->tutorialButton = scene.addChild(MenuItem::area(winSize), 2 * kLift);
    tutorial->tutorialButton->setName("temno.png");
    tutorial->tutorialButton->setPosition(winSize.center());
    // The action holds a plain pointer, because the tutorial keeps the button and an owning
    // pointer back would tie the two in a cycle.
    tutorial->tutorialButton->setAction([self = tutorial.get(), tapped = std::move(tapped)] {
        tapped();
        self->tutorAction();
    });
    tutorial->showGreeting();
}

void SlotTutorial::showGreeting() {
    auto glow = page->addChild(Sprite::fromFrame("Tutorial_glow_01.png"));
    // The glow is made as tall as the window, unless it has no picture and so perhaps no height to
    // divide by.
    if (glow->hasPicture()) glow->setScale(winSize.height / glow->contentSize().height);
    glow->setFlippedX(true);
    glow->setAnchor({1, 1});
    glow->setPosition(winSize.at(1, 1));

    auto guide = page->addChild(Sprite::fromFile("loading_pers_4.png"));
    guide->setScale(fScaleN);
    // The centre lies 0.45 of the width from the window's edge, so a twentieth of the figure is
    // cut off.
    guide->setPosition(winSize.width - 0.45f * guide->boundingBox().size.width, 0.1f * winSize.height);

    auto speech = page->addChild(Sprite::fromFrame("Frame_Tutorial_07.png"));
    speech->setScale(fScaleN);
    // By the guide's hat, whatever the window's shape.
    speech->setAnchor({1, 0});
    const Rect figure = guide->boundingBox();
    // Read after the guide is scaled and placed, since the bubble's lower right corner is fixed to
    // a point in the guide's box.
    speech->setPosition(figure.origin + figure.size.at(0.3f, 0.76f));
    MixPanel::logTutorialEvent(kGreetingStep);
}

void SlotTutorial::tutorAction() {
    static constexpr Hint kFirstPage[]{
        {"OTHER PLAYERS\n SITTING NEARBY.", {0.4, 0.65}, {0.4, 0.8}, 0},
        {"GET FRIENDS TO \n PLAY WITH YOU.", {0.78, 0.65}, {0.78, 0.8}, 0},
        {"YOUR CREDITS \n BALANCES", {0.4, 0.32}, {0.38, 0.19}, 200},
        {"YOUR TOTAL \n BET", {0.78, 0.32}, {0.76, 0.19}, 200},
    };
    static constexpr Hint kSecondPage[]{
        {"CHAT BUTTON", {0.11, 0.77}, {0.05, 0.63}, 210},
        {"OPTIONS, GAME RULES \n AND PAYOUT TABLE", {0.87, 0.64}, {0.87, 0.78}, 0},
        {"YOUR CURRENT\nLEVEL", {0.19, 0.34}, {0.19, 0.2}, 180},
        {"SET THE NUMBER OF LINES\nYOU WANT TO PLAY ON.", {0.54, 0.34}, {0.54, 0.2}, 180},
        {"SPIN", {0.85, 0.33}, {0.85, 0.22}, 180, 30},
    };

    // Counted before the choice, so the first tap is 1. The greeting is already up by then.
    switch (++pagesTurned) {
        case 1:
            shiftDepth(*subjects.topLayer, kLift);
            shiftDepth(*subjects.interfaceLayer, kLift);
            // Added to the tutorial and not to `page`, so the prompt stays when the pages change.
            addText(*this, "TAP ANYWHERE TO CONTINUE.", 40, kPromptColor, {0.5, 0.5});
            showHints(kFirstPage);
            break;
        case 2:
            // The chat board rises with the page that points to it. By the third tap all three
            // layers are up, as `finish` expects.
            shiftDepth(*subjects.chatBoard, kLift);
            showHints(kSecondPage);
            break;
        default: finish();
    }
}

void SlotTutorial::showHints(std::span<const Hint> hints) {
    // Clears the greeting or the page before.
    page->removeAllChildren();
    for (const Hint& hint : hints) {
        addText(*page, hint.text, hint.size, kHintColor, hint.place);
        // A text near the edge of a narrow window is moved inwards until it fits.
        Node& label = *page->children().back();
        // Half the label's width and a small gap: a text 300 wide at `fScaleN` 1 keeps its centre
        // at least 158 from either side.
        const float margin = label.boundingBox().size.width / 2 + 8 * fScaleN;
        label.setPositionX(std::min(std::max(label.position().x, margin), winSize.width - margin));

        auto arrow = page->addChild(Sprite::fromFrame("tutor_arrow.png"));
        arrow->setScale(hud::pictureScale());
        arrow->setRotation(hint.arrowRotation);
        arrow->setPosition(winSize.at(hint.arrowPlace.x, hint.arrowPlace.y));
    }
    // The greeting was logged as 8, so the two pages follow as 9 and 10.
    MixPanel::logTutorialEvent(kGreetingStep + pagesTurned);
}

void SlotTutorial::finish() {
    for (const NodePtr& layer : {subjects.interfaceLayer, subjects.topLayer, subjects.chatBoard}) {
        shiftDepth(*layer, -kLift);
    }
    setTutorStep(TutorStep::Done);
    // The tap area is a child of the scene, so it does not go with the tutorial and is removed by
    // itself.
    tutorialButton->removeFromParent();
    removeFromParent();
}
