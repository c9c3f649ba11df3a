/*
 * Lays a tappable backdrop over the map and moves through a fixed row of pages, with page as the
 * only record of where it stands. init picks the first page from the stored tutorial step, show
 * puts up a page's picture, and tutorAction undoes what the current page changed on the map before
 * it goes on. Welcome and FirstLocation end by replacing the scene, so Tour is reached only
 * through a later init. The board and the figure are borrowed pointers and must outlive this
 * layer.
 */
#include "world/MapTutorial.h"

#include <utility>

#include "core/MixPanel.h"
#include "core/Screen.h"
#include "core/TourneyMode.h"
#include "core/Tutorial.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "popups/DailyBonusLayer.h"
#include "world/Character.h"
#include "world/SplashScene.h"

using namespace engine;

namespace {

// How long a page stands before the hint to tap appears.
constexpr float kPatienceSeconds = 10;
/// Brings the free-bonus board in front of the veil.
constexpr int kSpotlightZ = 1000;
constexpr const char* kLeaderboardButton = "cup_01.png";

struct PageLook {
    const char* frame;
    /// As shares of the window.
    Vec2 at;
    // The number logged when the page is shown; it is separate from the page's index in the table.
    int analyticsStep;
};

/// In the order of `MapTutorial::Page`.
constexpr PageLook kPages[]{
    {"Frame_Tutorial_01.png", {0.5f, 0.75f}, 1},   {"Frame_Tutorial_04.png", {0.5f, 0.7f}, 4},
    {"Frame_Tutorial_04_1.png", {0.5f, 0.75f}, 5}, {"Frame_Tutorial_05.png", {0.8f, 0.2f}, 6},
    {"Frame_Tutorial_06.png", {0.33f, 0.68f}, 7},
};

/// The map's button of this name, or null.
const MenuItem* findMapButton(const Node& map, std::string_view name) {
    // Looks only at items directly inside menus that are direct children of the map; a button
    // nested deeper is not found.
    for (const NodePtr& child : map.children()) {
        if (!dynamic_cast<const Menu*>(child.get())) continue;
        for (const NodePtr& item : child->children()) {
            const auto* button = dynamic_cast<const MenuItem*>(item.get());
            if (button && button->name() == name) return button;
        }
    }
    return nullptr;
}

}  // namespace

bool MapTutorial::init(Node& bonusBoard, const Character& firstFigure) {
    board = &bonusBoard;
    figure = &firstFigure;
    addChild(makeBackdrop([this] { tutorAction(); }));

    const SpritePtr glow = Sprite::fromFrame("Tutorial_glow_01.png");
    glow->setFlippedX(true);
    glow->setAnchor({1, 1});
    // Anchored by its top right corner and scaled to the window's full height.
    addAt(*this, glow, winSize.at(1, 1), winSize.height / std::max(glow->contentSize().height, 1.f));

    const SpritePtr guide = Sprite::fromFile("loading_pers_4.png");
    addAt(*this, guide, {winSize.width - 0.45f * guide->contentSize().width * fScaleN, 0.1f * winSize.height}, fScaleN,
          1);
    tutorFrame = addAt(*this, Sprite::create(), {}, fScaleN, 2);
    show(tutorStep() < TutorStep::MapTour ? Page::Welcome : Page::Tour);
    return true;
}

void MapTutorial::show(Page next) {
    page = next;
    // The enum's value is the index here, so a new Page needs its row at the same place in kPages.
    const PageLook& look = kPages[static_cast<int>(page)];
    tutorFrame->setFrame(look.frame);
    tutorFrame->setPosition(winSize.at(look.at.x, look.at.y));
    MixPanel::logTutorialEvent(look.analyticsStep);
    // The last page gets no hint.
    if (page != Page::FirstLocation) scheduleOnce("tutorTimer", kPatienceSeconds, [this] { showTapLabel(); });
    if (page == Page::Leaderboard) showLeaderboardButton();
}

void MapTutorial::showLeaderboardButton() {
    // The guide stands in front of the button that his words are about, so it is shown again in front of him.
    const MenuItem* button = parent() ? findMapButton(*parent(), kLeaderboardButton) : nullptr;
    // Without the button the page still works, only without the copy in front of the guide.
    if (!button) return;
    // The button has another parent, so its middle goes through world coordinates to reach this
    // layer's own.
    const Vec2 middle = convertToLocal(button->convertToWorld(button->contentSize().center()));
    leaderboardButton = addAt(*this, Sprite::fromFrame(kLeaderboardButton), middle, button->scaleX(), 2);
}

void MapTutorial::showTapLabel() {
    tapLabel = addAt(*this, makeTapHint(fScaleN * 0.4f), winSize.center(), 1, 3);
}

void MapTutorial::tutorAction() {
    if (tapLabel) tapLabel->removeFromParent();
    switch (page) {
        case Page::Welcome:
            setTutorStep(TutorStep::CollectDailyBonus);
            return director().replaceScene(DailyBonusLayer::scene(), Transition::crossFade(1));
        // The board is raised by kSpotlightZ for one page and lowered by the same amount on the
        // next tap, which gives it back its former order.
        case Page::Tour: board->setZOrder(board->zOrder() + kSpotlightZ); return show(Page::FreeBonus);
        case Page::FreeBonus: board->setZOrder(board->zOrder() - kSpotlightZ); return show(Page::Leaderboard);
        case Page::Leaderboard:
            if (leaderboardButton) std::exchange(leaderboardButton, nullptr)->removeFromParent();
            // A picture of the button is laid over the real one; the tap is still taken by the
            // backdrop's callback.
            addAt(*this, Sprite::fromFrame("casual_01.png"), figure->casualButtonPosition(), figure->scaleX());
            return show(Page::FirstLocation);
        case Page::FirstLocation:
            // The parent may have held the last reference to this layer, so nothing after this
            // line may touch a member.
            removeFromParent();
            setTutorStep(TutorStep::FirstMachine);
            return director().replaceScene(SplashScene::forLocation(0, static_cast<int>(TourneyMode::Casual)),
                                           Transition::crossFade(0.5f));
    }
}
