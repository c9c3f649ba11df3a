/*
 * Builds the slot scene's tutorial as a layer over the window and turns its pages. Each turn
 * replaces the single page node: the old one fades out and removes itself while its successor
 * fades in, and the header's points are re-dimmed to match. Page changes pass through one busy
 * flag, which a timer clears, so a turn is over before the next tap counts.
 */
#include "popups/TutorialScene.h"

#include "core/Audio.h"
#include "core/GameData.h"
#include "popups/Pieces.h"

using namespace engine;
using namespace popup;

namespace {

constexpr int kPageCount = 5;
constexpr int kOtherPointOpacity = 128;

// Fractions of the window.
constexpr std::array<Vec2, kPageCount> tutorialPagePositions{
    {{0.27, 0.39}, {0.4, 0.33}, {0.5, 0.33}, {0.735, 0.34}, {0.77, 0.36}}};
constexpr std::array<Vec2, kPageCount> tutorialArrowPositions{
    {{0.11, 0.16}, {0.24, 0.1}, {0.5, 0.1}, {0.735, 0.11}, {0.9, 0.13}}};

// Lifts a position from the tables by a further fraction of the window's height. The first page's
// picture has y 0.39 and lift 0.02, so it lies at 0.41.
Vec2 inWindow(Vec2 fractions, float lift) {
    return winSize.at(fractions.x, fractions.y + lift);
}

}  // namespace

std::shared_ptr<TutorialScene> TutorialScene::create() {
    return createNode<TutorialScene>();
}

bool TutorialScene::init() {
    frameCache().addSheet("tutorial.plist");
    addChild(stretchedOverWindow(Sprite::fromFrame("tutorial_bgblack66")));
    addChild(makeTapAnywhere([this] { blockClick(); }));
    addHeader();
    addPage(0);
    ignoreTapsFor(0.5f);
    return true;
}

void TutorialScene::addHeader() {
    const SpritePtr header = addFrame(*this, "tutorial_header_back", {}, fScaleN);
    // The bounding box includes the header's scale and so suits window coordinates. The children
    // below are placed by its content size, in the header's own unscaled units.
    header->setPosition(winSize.at(0.5f, 1) - header->boundingBox().size.at(0, 0.55f));
    const Size size = header->contentSize();

    closeButton = header->addChild(makeButton("tutorial_header_close", [this] { closeTutor(); }));
    closeButton->setPosition(size.at(0.95f, 1) - closeButton->contentSize().at(0.25f, 1));

    for (int index = 0; index < kPageCount; ++index) {
        const MenuItemPtr point =
            header->addChild(makeButton("tutorial_header_point", [this, index] { pointAction(index); }));
        // The points stand 3.1 of their own widths apart: index 0 is shifted by -0.5 widths, index
        // 1 by 2.6 and index 4 by 11.9.
        point->setPosition(size.at(0.3f, 0.4f) +
                           point->contentSize().at(3.1f * static_cast<float>(index) - 0.5f, -0.5f));
        point->setOpacity(index == 0 ? kOpaque : kOtherPointOpacity);
        points.push_back(point);
    }
}

// Makes `page` point to a new node. A previous page stays a child of the scene, so `switchTo` must
// start its removal before calling this. Frame names count from 1, the index from 0.
void TutorialScene::addPage(int index) {
    page = addChild(Node::create(), 1);
    const SpritePtr picture = addFrame(*page, fmt::format("tutorial_page{}", index + 1),
                                       inWindow(tutorialPagePositions.at(index), 0.02f), fScaleN);
    addFrame(*picture, fmt::format("tutorial_pagelogo{}", index + 1), picture->contentSize().at(0.5f, 0.8f))
        ->run(throb(1.05f, 1, 0.7f));
    const SpritePtr arrow =
        addFrame(*page, "tutorial_arrow", inWindow(tutorialArrowPositions.at(index), 0.01f), 0.75f * fScaleN);
    arrow->run(bob(arrow->contentSize().at(0, 0.1f), 0.7f));
    page->cascadeOpacityThroughout();
}

void TutorialScene::blockClick() {
    if (busy) return;
    ignoreTapsFor(0.3f);
    // The last page leads back to the first: (4 + 1) % 5 is 0.
    switchTo((currentPage + 1) % kPageCount);
}

void TutorialScene::pointAction(int index) {
    if (busy) return;
    // Both waits, 0.3 here-above and 0.4 seconds here, outlast the 0.2 second cross-fade.
    ignoreTapsFor(0.4f);
    if (index != currentPage) switchTo(index);
}

void TutorialScene::ignoreTapsFor(float seconds) {
    busy = true;
    scheduleOnce("blockOffAction", seconds, [this] { busy = false; });
}

// The index must differ from `currentPage`, or one point would be told to dim and to brighten at
// once.
void TutorialScene::switchTo(int index) {
    page->run(sequence(fadeOut(0.2f), removeSelf()));
    addPage(index);
    page->setOpacity(0);
    page->run(fadeIn(0.2f));

    points[currentPage]->run(fadeTo(0.1f, kOtherPointOpacity));
    points[index]->run(fadeIn(0.1f));
    currentPage = index;
}

void TutorialScene::closeTutor() {
    closeButton->setEnabled(false);
    // The slot state goes back at once, while the tutorial itself needs another half second to
    // fade and remove itself.
    _cData->slotState = _cData->prevSlotState;
    playEffect(Sound::ButtonTap);
    closeButton->run(scaleTo(0.2f, 1.2f));
    cascadeOpacityThroughout();
    run(sequence(delay(0.2f), fadeOut(0.3f), removeSelf()));
}
