#pragma once

#include <string>
#include <vector>

#include "engine/input/Menu.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"

/// The frame around every bonus game: music, background, doors, the win panel with its counter, the call to action
/// and the way back to the slot machine.
///
/// A game plans its whole outcome as it is created and leaves the total in `GameData::bonusGameSumm`, for the next
/// slot scene to pay. What the player does only reveals that plan.
///
/// Pictures are drawn for a window of 1136x768 and shown at `bgScale`.
class BonusScene : public engine::Layer {
public:
    bool init();

protected:
    struct Settings {
        /// Without their endings. Like the background they lie in the location's bonus folder.
        std::vector<std::string> sheets;
        std::string background;
        bool hasCorners = true;
    };

    enum class PanelStart { InPlace, AboveWindow };

    static constexpr int kZBackground = -3;
    static constexpr float kCountSeconds = 0.5f;

    explicit BonusScene(Settings sceneSettings) : settings(std::move(sceneSettings)) {}

    // What a game fills in.

    /// Lays out the game, including its win panel.
    virtual void initBegin() = 0;
    /// Plans the game for a bonus prize and returns the planned total.
    virtual double makePlan(double prize) = 0;
    /// Whether the planned total is what the game pays. A game that changes it later calls `settlePrize` itself.
    virtual bool paysPlannedTotal() const { return true; }
    /// The prize is decided: from now on a stop pays it through the results, without the game.
    static void settlePrize();
    /// The doors are open.
    virtual void beginAnimations() {}
    /// On each step of the win counter.
    virtual void playCountTick();

    // Building blocks. Each is added to the scene at `bgScale`.

    engine::SpritePtr addSprite(std::string_view frame, engine::Vec2 position, int z = 0);
    /// The same with opacity 0.
    engine::SpritePtr addFadedSprite(std::string_view frame, engine::Vec2 position, int z = 0);
    engine::MenuItemPtr addButton(std::string_view frame, engine::Vec2 position, int z, engine::MenuItem::Callback tap);
    engine::ParticlesPtr addParticles(std::string_view plist, engine::Vec2 position, int z);
    /// For a particle file that all locations share.
    engine::ParticlesPtr addCommonParticles(std::string_view plist, engine::Vec2 position, int z);
    /// Adds particles to the middle of another node, whose scale they share.
    static void addParticlesOn(engine::Node& node, std::string_view plist, int z);
    /// Scales a picture as the background is, so that it stays on its spot of the scenery.
    void stretch(engine::Node& picture) const { picture.setScale(bgScaleX, bgScaleY); }

    static float widthOf(const engine::NodePtr& node) { return node->boundingBox().size.width; }
    static float heightOf(const engine::NodePtr& node) { return node->boundingBox().size.height; }
    /// The coins of a prize code, or the frog.
    static std::string getPrizeFrameName(int code);

    // The win panel and the call to action.

    void addInterfacePanel(PanelStart start, int z = 0);
    /// `up` is a fraction of the panel's height.
    void addWinLabel(float up);
    void slidePanelIn();
    /// Hangs it under the panel's final place.
    void addCTA(std::string_view frame);
    /// The endless beat of the call to action.
    engine::Action ctaPulse() const;
    virtual void pulseCTA();
    virtual void fadeCTA();

    // Revealing the plan.

    /// Lets the amount rise from a point, with its sound.
    void announcePrize(double prize, engine::Vec2 position);
    /// Adds to `shownTotal` and counts the win label up to it.
    void countPrize(double prize, float seconds = kCountSeconds);
    void payPrize(double prize, engine::Vec2 position, float seconds = kCountSeconds);
    void countWinFrom(double from, double to, float seconds);
    /// The frog croaks once in place of its still picture.
    engine::SpritePtr addAndBeginFrogAnimationAt(const engine::SpritePtr& covered, engine::Vec2 position, int z);
    /// Closes the doors and goes back to the slot machine.
    void gameDone();

    float bgScaleX = 1;
    float bgScaleY = 1;
    float bgScale = 1;
    engine::SpritePtr interfacePanel;
    engine::SpritePtr ctaSprite;

private:
    void onEnterTransitionDidFinish() override;
    void onCleanup() override;

    void xFadeMusic();
    void animateOpenUp();
    void animateCloseUp();
    void countWin();

    Settings settings;
    engine::SpritePtr upperDoor;
    engine::SpritePtr lowerDoor;
    engine::LabelPtr winLabel;
    double shownTotal = 0;
    double counterValue = 0;
    double counterTarget = 0;
    double counterIncrement = 0;
};
