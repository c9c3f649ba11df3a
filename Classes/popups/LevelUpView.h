#pragma once

#include "engine/input/Menu.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

class GameControllerView;

/// Covers the slot scene when the player has reached a new level. It shows the reward and the maximum bet between
/// the figures of this location and the next, and every twentieth level drains the next one's lock. Collecting
/// returns to the machine; the unlocked location's button pays the same and leaves for that location.
class LevelUpView : public engine::Layer {
public:
    /// Adds the pop-up to the scene, whose level has been raised already.
    static std::shared_ptr<LevelUpView> initWithParameters(GameControllerView& scene);
    bool init(GameControllerView& scene);

private:
    void addBackground();
    void addTitleAndWindow();
    engine::SpritePtr slideInFigure(int location, bool fromTheRight);
    void addNextLocation(int location);
    void continueLoadAndAnimate();
    void addAmounts();
    void addShareSwitch();

    /// Drains the next location's lock, and then raises its button.
    void levelUpTimer();
    void levelBtnMoveAction();

    void shareAction();
    void collectAction();
    void levelUpAction();
    void payAndFadeOut(bool countsForSession);
    void nextCollection();
    void unlockNextWorld(int location);

    GameControllerView* slot = nullptr;  ///< The parent.
    engine::NodePtr backgroundParticles;
    engine::SpritePtr window;
    engine::SpritePtr shareTick;
    engine::MenuItemPtr collectButton;
    engine::MenuItemPtr shareButton;

    // These are null when every location is open.
    engine::SpritePtr nextFigure;
    std::shared_ptr<engine::ProgressBar> lock;
    engine::MenuItemPtr locationButton;
    engine::LabelPtr locationLabel;
};
