/*
 * Shows the pay table as a clipped window over a strip of pages, with arrows, dots, title and
 * close spot on a glow above it. Every page is built once in init, and turning a page only moves
 * the strip. Arrows, swipes and cancelled touches all end in showPage, which keeps currentPage,
 * the dots, the title and the strip's target in step. On each frame update hides the pages that
 * the window does not show.
 */
#include "popups/PayTable.h"

#include "popups/PayTablePages.h"
#include "popups/Pieces.h"
#include "slot/GameControllerView.h"
#include "slot/PlayModes.h"

using namespace engine;
using namespace popup;
using namespace PayTablePages;

namespace {

constexpr const char* kSheet = "pay_table.plist";

/// Beyond so many pages the dots and arrows move closer together.
constexpr float kRoomyPageCount = 10;
constexpr float kNavigationY = 0.08f;
/// The part of a page's width that a swipe must cover to turn it.
constexpr float kSwipeShare = 0.2f;

// Every index after the two fixed pages is a page of lines. Only the rules page has a title that
// depends on the machine's payLinesMode.
const char* titleOf(int page) {
    if (page == kPayoutsPage) return "SYMBOL PAYOUTS";
    if (page != kRulesPage) return "PAYLINES";
    switch (payLinesMode) {
        case kPayLeftOrRightAligned: return "GAME RULES: ALL WINS MUST BE LEFT OR RIGHT ALIGNED";
        case kPayAnywhere: return "GAME RULES: SYMBOLS ANYWHERE ON PAYLINE WIN";
        default: return "GAME RULES: ALL WINS MUST BE LEFT ALIGNED";
    }
}

// One picture serves both directions by mirroring, and both states by opacity: the pressed arrow
// is the same picture at 150.
MenuItemPtr makeArrow(bool pointsLeft, MenuItem::Callback action) {
    const auto picture = [pointsLeft](int opacity) {
        SpritePtr arrow = Sprite::fromFrame("Paytables_01_arrow.png");
        arrow->setFlippedX(pointsLeft);
        arrow->setOpacity(opacity);
        return arrow;
    };
    return MenuItem::create(picture(kOpaque), picture(150), std::move(action));
}

}  // namespace

std::shared_ptr<PayTable> PayTable::createTable(const GameControllerView& controller) {
    return createNode<PayTable>(*controller.distribution);
}

bool PayTable::init(const velmor_distribution& distribution) {
    frameCache().addSheet(kSheet);
    setTouchEnabled(true);
    setSwallowsTouches(true);
    setSharesTouchesWithItems(true);
    addChild(makeBackdrop());

    // Parts inside the window are scaled by kPartScale again, so it is divided out here. 0.5 /
    // 0.67 is about 0.746, and a part at 0.67 of that ends at 0.5 of fScaleN.
    const float scale = fScaleN * 0.5f / kPartScale;
    pageSize = addFrame(*this, "Paytables_window.png", winSize.center(), scale)->contentSize();
    addPages(distribution, scale);
    // The window and its pages stay still but while they turn, so they may be kept with the scene beneath.
    addChild(UnderlayEnd::create());

    glow = addFrame(*this, "Paytables_glow.png", winSize.center(), scale);
    glow->run(breathe(150, 0.8f, kOpaque, 0.7f));
    title = addLabel(*glow, kGoldFont, "", glow->contentSize().at(0.5f, 0.92f), 0.55f);
    fitWidth(*title, 0.72f * pageSize.width);
    addNavigation();

    // The title, dots and strip must exist by now. The strip already stands at the first page, so
    // this moves nothing, and the neighbours are hidden before the first update.
    showPage(kRulesPage);
    hidePagesOutOfSight();
    scheduleUpdate();
    return true;
}

// Gives back the sheet that init added; the two calls must stay paired.
void PayTable::onCleanup() {
    frameCache().removeSheet(kSheet);
}

void PayTable::addPages(const velmor_distribution& distribution, float scale) {
    const auto stencil = ColorLayer::create(kWhite);
    stencil->setContentSize(pageSize * 0.95f);
    // The clipper sits at the window's centre, so the stencil is moved back by half its size to
    // lie around that point.
    stencil->setPosition(-stencil->contentSize().center());
    const NodePtr clipper = addAt(*this, ClippingNode::create(stencil), winSize.center(), scale);
    // The outer node puts a page's corner at the window's corner, and only the inner one moves.
    // Page n is thus in view when the strip's x is -n page widths.
    strip = addAt(*clipper, Node::create(), -pageSize.center())->addChild(Node::create());

    const int count = kFirstPaylinePage + getPaylinePagesCount(distribution);
    for (int index = 0; index < count; ++index) {
        addAt(*strip, initPage(index, distribution, pageSize), pageSize.at(static_cast<float>(index), 0));
    }
}

void PayTable::addNavigation() {
    const Size frame = glow->contentSize();
    const auto count = static_cast<float>(pageCount());
    // Up to ten pages keep the full spacing; with 20 the factor is 0.5. The arrows then stand at
    // 20 * 0.03 * 0.5 = 0.3 from the middle, just where ten pages put them.
    const float squeeze = std::min(kRoomyPageCount / count, 1.f);
    const auto offCentre = [&](float share) { return frame.at(0.5f + share * squeeze, kNavigationY); };

    for (const int step : {-1, 1}) {
        const Vec2 at = offCentre(static_cast<float>(step) * count * 0.03f);
        addAt(*glow, makeArrow(step < 0, [this, step] { nextPage(step); }), at, kPartScale);
    }
    for (int page = 0; page < pageCount(); ++page) {
        // Dots are centred as a row: with five pages they lie at -0.08, -0.04, 0, 0.04 and 0.08.
        // The bright dot covers the plain one, and activeDots keeps page order because showPage
        // looks it up by page.
        const Vec2 at = offCentre((static_cast<float>(page) - (count - 1) / 2) * 0.04f);
        addFrame(*glow, "Paytables_01_object_01.png", at, kPartScale);
        activeDots.push_back(addFrame(*glow, "Paytables_01_object_02.png", at, kPartScale));
    }
    addAt(*glow, makeCloseSpot([this] { close(); }), frame.at(0.95f, 0.93f), 1.3f);
}

void PayTable::close() {
    removeFromParent();
    // The callback is taken out of onClose before it is called, so it runs once at most, when the
    // table has already left its parent.
    if (onClose) std::exchange(onClose, nullptr)();
}

void PayTable::showPage(int index) {
    currentPage = index;
    for (int page = 0; page < pageCount(); ++page) activeDots[page]->setVisible(page == index);
    title->setText(titleOf(index));
    // Any turn still under way is stopped, so that two moves do not pull at the strip. The new one
    // starts from wherever the strip stands, even in the middle of a drag.
    strip->stopAllActions();
    strip->run(easeSineInOut(moveTo(0.5f, pageSize.at(static_cast<float>(-index), 0))));
}

void PayTable::nextPage(int step) {
    // Adding the count keeps the remainder from going negative: with five pages, stepping back
    // from page 0 gives (0 - 1 + 5) % 5 = 4.
    showPage((currentPage + step + pageCount()) % pageCount());
}

void PayTable::hidePagesOutOfSight() {
    for (const NodePtr& page : strip->children()) {
        // With pages 1000 wide and the strip at -1500, pages 1 and 2 lie at -500 and 500 and are
        // shown. At rest the neighbours are a full width away, and the one unit of slack hides
        // them despite rounding.
        page->setVisible(std::abs(strip->position().x + page->position().x) < pageSize.width - 1);
    }
}

bool PayTable::onTouchBegan(const Touch& touch) {
    const Rect frame = glow->boundingBox();
    // The area leaves out the bottom and top tenths of the frame, where the arrows and the close
    // spot are.
    const Rect swipeArea{frame.origin + frame.size.at(0.05f, 0.1f),
                         {0.9f * frame.size.width, 0.8f * frame.size.height}};
    if (!swipeArea.contains(touch.location)) return false;
    // A touch takes hold of the strip even while it is turning.
    strip->stopAllActions();
    return true;
}

void PayTable::onTouchMoved(const Touch& touch) {
    strip->setPositionX(strip->position().x + touch.delta().x);
}

void PayTable::onTouchEnded(const Touch& touch) {
    const float distance = touch.location.x - touch.startLocation.x;
    // A width of 1000 needs more than 200 to turn: 201 to the right goes back a page, 201 to the
    // left goes on, and exactly 200 slides the strip back. Unlike the arrows, a swipe stops at the
    // first and last page.
    const int step = std::abs(distance) <= kSwipeShare * pageSize.width ? 0 : distance > 0 ? -1 : 1;
    showPage(std::clamp(currentPage + step, 0, pageCount() - 1));
}
