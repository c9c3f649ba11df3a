#pragma once

#include <array>
#include <optional>

#include "core/NetworkLayer.h"
#include "core/TourneyMode.h"
#include "engine/input/Menu.h"
#include "engine/nodes/Sprite.h"

class RowList;

/// The leaderboard, a scene pushed over the map. It ranks the players of one tourney stake at a time: three tabs offer
/// the stake of the player's level and its two neighbours, and three range buttons choose the server's ranking.
class LeaderboardLayer : public engine::Layer, public NetworkLayer {
public:
    /// A row of `tourneyStakes`, with the indices of the levels whose highest bet it is; -1 where there is none.
    struct Stake {
        int row = -1;
        int startLevel = -1;
        int endLevel = -1;
    };

    static engine::ScenePtr scene();
    bool init();

    static Stake getTourneyModeWithMinMaxStage(int stake);
    static const char* getTournyModeString(TourneyMode mode);

protected:
    void onExit() override { cleanNetworkRequests(); }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    static constexpr int kTabCount = 3;
    static constexpr int kRangeCount = 3;
    static constexpr int kOwnTab = 1;

    void addScenery();
    void addTabs();
    void addTitle(int tab, const Stake& stake);
    void addButtons();

    /// Nothing for a tab beyond either end of the stakes, or for a stake that no level plays.
    std::optional<Stake> stakeOfTab(int tab) const;
    void LRButtonClick(int direction);
    void selectTab(int tab);
    void rangeBtnClick(int range);
    void backAction();
    /// The list has settled and may be dragged again.
    void repairTouch();

    void getList(int range);
    void addTimer();
    void response_getList(const Answer& answer, TourneyMode mode);

    int ownRow = -1;
    int selectedTab = kOwnTab;

    engine::SpritePtr window;
    /// How much smaller than usual the window and its list are drawn, to leave the figure room beside them.
    float windowShare = 1;
    std::array<engine::SpritePtr, kTabCount> tabHighlights;
    std::array<engine::MenuItemPtr, kRangeCount> rangeButtons;
    std::shared_ptr<RowList> list;
};
