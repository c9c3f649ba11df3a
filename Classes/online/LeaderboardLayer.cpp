/*
 * Builds the leaderboard scene and fills it from the server. `init` adds the scenery first,
 * because the size it finds for the window also sets the size of the list, then the tabs and
 * buttons, and at last selects the tab of the player's own stake. Selecting a tab falls through to
 * its first range button, which sends a request; the answer replaces the rows of the list. So each
 * choice of tab or range ends in `getList`, and `selectedTab` is the one piece of state that tells
 * it which stake to ask for.
 */
#include "online/LeaderboardLayer.h"

#include <algorithm>

#include "core/Audio.h"
#include "core/Globals.h"
#include "core/Screen.h"
#include "core/Tables.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "online/LeaderboardCell.h"
#include "online/ListAnswer.h"
#include "online/RowList.h"

using namespace engine;

namespace {

constexpr const char* kGoldFont = "fonts/Gold_1.fnt";
constexpr float kWindowColumn = 0.61f;
constexpr int kOverlayZ = 101;
constexpr int kOverlayTag = 101;
/// The way out stays open while a ranking is awaited.
constexpr int kBackButtonZ = kOverlayZ + 1;
// `scale` is left at its default here; `init` sets it once `addScenery` has worked out the
// window's share.
constexpr RowList::Layout kRows{.top = 0.562f, .drop = 0, .pitch = 1.05f, .rowsInView = 4};

/// The index of the first entry that meets a condition, or -1.
int firstIndex(const auto& table, auto condition) {
    const auto found = std::find_if(table.begin(), table.end(), condition);
    return found == table.end() ? -1 : static_cast<int>(found - table.begin());
}

// One picture serves both arrows, mirrored for the right one. It takes two sprites, since the
// second look is dimmed and the first is not.
MenuItemPtr makeArrow(bool mirrored, MenuItem::Callback action) {
    const std::array looks{Sprite::fromFrame("Leaderboards_buttont_02d.png"),
                           Sprite::fromFrame("Leaderboards_buttont_02d.png")};
    for (const SpritePtr& look : looks) look->setFlippedX(mirrored);
    looks[1]->setOpacity(180);
    return MenuItem::create(looks[0], looks[1], std::move(action));
}

}  // namespace

// Finds a stake in both tables. The last level is taken as the one before the first higher bet,
// which relies on `levelMaxBets` never falling from one level to the next. With bets of 5, 5, 10,
// 10 and 20, a stake of 10 starts at index 2; the first higher bet is at index 4, so it ends at
// index 3.
LeaderboardLayer::Stake LeaderboardLayer::getTourneyModeWithMinMaxStage(int stake) {
    const int firstHigherLevel = firstIndex(levelMaxBets, [stake](int bet) { return bet > stake; });
    return {.row = firstIndex(tourneyStakes, [stake](const TourneyStake& row) { return row.stake == stake; }),
            .startLevel = firstIndex(levelMaxBets, [stake](int bet) { return bet == stake; }),
            .endLevel = std::max(firstHigherLevel - 1, -1)};
}

const char* LeaderboardLayer::getTournyModeString(TourneyMode mode) {
    switch (mode) {
        case TourneyMode::Orbs: return "ORBS";
        case TourneyMode::MaxWin: return "BIG WINS";
        case TourneyMode::BigWin: return "MAX WINS";
        case TourneyMode::Credits: return "CREDITS WON";
        default: return "";
    }
}

ScenePtr LeaderboardLayer::scene() {
    return Scene::of(createNode<LeaderboardLayer>());
}

// The order matters: `addTabs` and `addButtons` fill the arrays that `selectTab` and
// `rangeBtnClick` go through, and the list must exist before an answer can reach it. Without a row
// for the player's bet the method stops early, with no tabs, no list and no request, so nothing
// may use `list` on that path.
bool LeaderboardLayer::init() {
    addScenery();
    ownRow = getTourneyModeWithMinMaxStage(levelMaxBets[_cData->stageCount]).row;
    if (ownRow < 0) {
        addAt(*window, Label::bitmap(kGoldFont, "You need to be LEVEL 9 at least"),
              window->contentSize().at(0.5f, 0.86f), 0.4f, 1);
        return true;
    }
    addTabs();
    addButtons();

    const SpritePtr mask = Sprite::fromFile("leaderboard_mask.png");
    mask->setScale(fScaleN * 0.5f * windowShare);
    RowList::Layout rows = kRows;
    rows.scale = windowShare;
    // The list itself stays at scale 1, because the mask and the rows each carry the window's
    // scale already.
    list = addAt(*this, createNode<RowList>(mask, rows), window->position(), 1, 1);
    list->explainWhileEmpty("PLAY AGAINST RIVALS\nTO CLIMB THIS BOARD!", 0.36f);
    setTouchEnabled(true);
    selectTab(kOwnTab);
    return true;
}

void LeaderboardLayer::addScenery() {
    const SpritePtr background = addChild(stretchedOverWindow(Sprite::fromFile("background.jpg")));
    const SpritePtr figure = addAt(*this, Sprite::fromFrame("character_09_unlock.png"), {}, fScaleN * 0.7f);
    figure->setAnchor({});
    addAt(*this, Sprite::fromFile("idol_02.png"), {figure->boundingBox().center().x, winSize.height},
          background->scaleY())
        ->setAnchor({0.5f, 1});

    const MenuItemPtr back =
        addAt(*this, makeButton("Leaderboards_back_01.png", "Leaderboards_back_02.png", [this] { backAction(); }), {},
              fScaleN, kBackButtonZ);
    // The offset comes from the button's scaled size, so it can be placed only after it has been
    // made.
    back->setPosition(winSize.at(0, 1) + back->boundingBox().size.at(0.6f, -0.6f));

    window = addAt(*this, Sprite::fromFrame("Leaderboards_window_01.png"), winSize.at(kWindowColumn, 0.5f), fScaleN, 1);
    // A narrow screen leaves too little room beside the window for the figure: there the window gives way, down to
    // the size at which its texts still read easily.
    constexpr float kLeastWindowShare = 0.85f;
    // The share is the room beside the figure over the window's full width, kept between 0.85 and
    // 1. Room of 540 for a window of 600 gives 0.9; room of 450 would give 0.75 and is raised to
    // 0.85.
    const float room = winSize.width - figure->boundingBox().size.width;
    windowShare = std::clamp(room / window->boundingBox().size.width, kLeastWindowShare, 1.f);
    window->setScale(fScaleN * windowShare);
    // Nor may it cut off the right arrow.
    window->setPositionX(std::min(window->position().x, winSize.width - window->boundingBox().size.width / 2));
    // Comes after the window has its final scale and place, since the figure may reach only to the
    // window's left edge. The minimum lets it shrink but never grow.
    figure->setScale(std::min(figure->scaleX(), window->boundingBox().minX() / figure->contentSize().width));
    addAt(*this, Sprite::fromFrame("Leaderboards_glow_01.png"), window->position(), fScaleN * windowShare)
        ->run(repeatForever(sequence(fadeIn(0.8f), delay(0.3f), fadeTo(1.2f, 150), delay(0.2f))));
}

void LeaderboardLayer::addTabs() {
    constexpr std::array<float, kTabCount> kColumns{172.5f, 428, 683};
    for (int tab = 0; tab < kTabCount; ++tab) {
        const std::string highlight = fmt::format("Leaderboards_buttont_{:02}f.png", tab + 1);
        tabHighlights[tab] = addAt(*window, Sprite::fromFrame(highlight), {kColumns[tab], 510});
        // A tab without a stake gets no title, and `LRButtonClick` steps over it.
        if (const auto stake = stakeOfTab(tab)) addTitle(tab, *stake);
    }
}

void LeaderboardLayer::addTitle(int tab, const Stake& stake) {
    // Puts the three titles at 0.22, 0.50 and 0.78 of the window's width.
    const float across = 0.22f + 0.28f * static_cast<float>(tab);
    const Size size = window->contentSize();
    const char* title = getTournyModeString(tourneyStakes[stake.row].mode);
    // The indices count levels from 0, the players count them from 1.
    const std::string levels = fmt::format("LEVELS {} - {}", stake.startLevel + 1, stake.endLevel + 1);
    addAt(*window, Label::bitmap(kGoldFont, title), size.at(across, 0.9f), 0.4f, 1);
    addAt(*window, Label::bitmap("fonts/White.fnt", levels), size.at(across, 0.85f), 0.25f, 1);
}

void LeaderboardLayer::addButtons() {
    const MenuPtr menu = window->addChild(Menu::create(), 1);
    addAt(*menu, makeArrow(false, [this] { LRButtonClick(-1); }), {42, 505});
    addAt(*menu, makeArrow(true, [this] { LRButtonClick(1); }), {816, 505});

    constexpr std::array<std::pair<const char*, float>, kRangeCount> kRanges{
        {{"Leaderboards_buttont_02b.png", 158.25f},
         {"Leaderboards_buttont_02c.png", 428.75f},
         {"Leaderboards_buttont_02.png", 700.75f}}};
    for (int range = 0; range < kRangeCount; ++range) {
        const auto [frame, x] = kRanges[range];
        rangeButtons[range] = addAt(*menu, makeButton(frame, frame, [this, range] { rangeBtnClick(range); }), {x, 420});
    }
}

std::optional<LeaderboardLayer::Stake> LeaderboardLayer::stakeOfTab(int tab) const {
    // The middle tab is the player's own row. With `ownRow` at 3, the tabs 0, 1 and 2 stand for
    // the rows 2, 3 and 4.
    const int row = ownRow + tab - kOwnTab;
    if (row < 0 || row >= std::ssize(tourneyStakes)) return std::nullopt;
    const Stake stake = getTourneyModeWithMinMaxStage(tourneyStakes[row].stake);
    return stake.startLevel >= 0 ? std::optional(stake) : std::nullopt;
}

void LeaderboardLayer::LRButtonClick(int direction) {
    // Adding `kTabCount` keeps the remainder from going negative: from tab 0 to the left, (0 - 1 +
    // 3) % 3 is 2.
    const auto next = [direction](int tab) { return (tab + direction + kTabCount) % kTabCount; };
    const int tab = next(selectedTab);
    // A neighbour without a stake is skipped once, in the same direction.
    selectTab(stakeOfTab(tab) ? tab : next(tab));
}

// Each change of tab goes back to the first range, and through `rangeBtnClick` also sends the
// request for the new stake.
void LeaderboardLayer::selectTab(int tab) {
    selectedTab = tab;
    for (int each = 0; each < kTabCount; ++each) tabHighlights[each]->setVisible(each == tab);
    rangeBtnClick(0);
}

void LeaderboardLayer::rangeBtnClick(int range) {
    // The window paints the three buttons at rest, so only the chosen one shows its own picture.
    for (int each = 0; each < kRangeCount; ++each) {
        rangeButtons[each]->normalImage()->setOpacity(each == range ? kOpaque : 0);
    }
    getList(range);
}

void LeaderboardLayer::backAction() {
    playEffect(Sound::ButtonTap);
    director().popScene();
}

void LeaderboardLayer::getList(int range) {
    // `value()` throws when the tab has no stake. The player's own tab has one whenever `init`
    // gets that far, since its bet was itself read from `levelMaxBets`.
    const Stake stake = stakeOfTab(selectedTab).value();
    const TourneyMode mode = tourneyStakes[stake.row].mode;
    addTimer();
    // The key "range" carries the tourney mode, while "global" carries the number of the range
    // button, 0 to 2. The levels go out counted from 0, unlike in the titles. The callback keeps
    // the mode that was asked for, so the cells are built to match the request.
    sendNetworkRequest(Request::toServer("getRank")
                           .with("userId", facebookId)
                           .with("range", static_cast<int>(mode))
                           .with("global", range)
                           .with("start_level", stake.startLevel)
                           .with("end_level", stake.endLevel),
                       [this, mode](const Answer& answer) { response_getList(answer, mode); });
}

// Lays a backdrop with a spinner over the scene until the answer comes. Its tag is how
// `response_getList` finds it again, so the two must use the same one.
void LeaderboardLayer::addTimer() {
    const MenuItemPtr overlay = addChild(makeBackdrop(), kOverlayZ, kOverlayTag);
    overlay->normalImage()->setOpacity(0);
    addAt(*overlay, makeSpinner(), window->position());
}

void LeaderboardLayer::response_getList(const Answer& answer, TourneyMode mode) {
    removeChildByTag(kOverlayTag);
    list->clear();
    // A missing or negative count reads as 0, which leaves the list empty and brings up its
    // explanation.
    const int count = entriesToRead(answer.integer("count"));
    for (int place = 1; place <= count; ++place) {
        const auto userId = answer.text("userId", place);
        const auto name = answer.text("userName", place);
        const auto points = answer.integer("score", place);
        const auto kind = answer.integer("isCpu", place);
        // An entry that lacks a value is left out, but the others keep their places: without entry
        // 3 the rows are numbered 1, 2, 4.
        if (!userId || !name || !points || !kind) continue;
        list->append(LeaderboardCell::createCell({place, *userId, *name, *points, *kind}, mode));
    }
}

bool LeaderboardLayer::onTouchBegan(const Touch& touch) {
    // A list whose rows all fit has nothing to scroll, so its touches are declined; dragging
    // starts with the fifth row.
    return list->overflows() && window->containsWorldPoint(touch.location);
}

void LeaderboardLayer::onTouchMoved(const Touch& touch) {
    list->drag(touch.delta().y);
}

void LeaderboardLayer::onTouchEnded(const Touch&) {
    if (!list->settle()) return;
    // A new drag would stop the move back halfway, so touches stay off for exactly as long as that
    // move lasts.
    setTouchEnabled(false);
    after(RowList::kSettleSeconds, [this] { repairTouch(); });
}

void LeaderboardLayer::repairTouch() {
    setTouchEnabled(true);
}
