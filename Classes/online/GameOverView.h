#pragma once

#include <vector>

#include "core/CurrentInstance.h"
#include "core/NetworkLayer.h"
#include "engine/input/Menu.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

class Player;
struct PLAYER_INFO;

/// The result screen of a room, pushed over the slot scene: the seats in the order of their places. Until the server
/// makes the result final it counts down, and the player may go back and play on; then the place's reward is
/// collected, which leads to the map.
class GameOverView : public engine::Layer, public NetworkLayer, public CurrentInstance<GameOverView> {
public:
    using Badges = std::vector<std::shared_ptr<Player>>;

    /// `finished` says that the rank code is already the final one.
    static engine::ScenePtr scene(int rankCode, const Badges& badges, bool finished);
    /// Null when no result screen is open.
    static GameOverView* sharedGameOver() { return current(); }
    bool init(int firstRankCode, const Badges& badges, bool finished);

    /// Shares the result of the screen that is open, if any.
    static void postStatus();

protected:
    void onExit() override { cleanNetworkRequests(); }

private:
    enum class Phase { Waiting, Final, Leaving };

    void addWindow();
    void addButtons();
    void addRow(int seat, const PLAYER_INFO& standing);

    void waitForContinue();
    void on_waitforcontinue_response(const Answer& answer);
    void showCountdown(int seconds);
    void showFinalResult(const Answer& answer);
    void offerReward();

    void shareClick();
    void playClick();
    void rewardClick();
    void closeAction();
    void beginLeaving();
    void leaveForMap();

    Phase phase = Phase::Waiting;
    int rankCode = 0;

    engine::SpritePtr window;
    engine::NodePtr table;
    engine::LabelPtr countdownLabel;
    engine::MenuPtr menu;
    engine::MenuItemPtr playButton;
    engine::MenuItemPtr collectButton;
    engine::SpritePtr shareTick;
};
