#pragma once

#include <vector>

#include "engine/input/Menu.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"

class GameControllerView;

/// Shows what a bonus game or a run of free spins has won, waits for a tap, and hands the spin back to the slot
/// scene. It pays nothing itself: the scene's continuation does, and saves.
class ResultsShow : public engine::Layer {
public:
    /// Adds the pop-up to the scene.
    static std::shared_ptr<ResultsShow> initWithFreeSpinsOrBonusGame(bool afterFreeSpins, double win,
                                                                     GameControllerView& scene);
    bool init(bool afterFreeSpins, double win, GameControllerView& scene);

private:
    void addPanel(double win);
    void addCollectFeature();
    void throwConfetti();
    void beginAnimations(double win);
    void enableKeys(bool enabled);
    void touchAction();
    void dismissCollectFeature();
    void exitDo();

    GameControllerView* slot = nullptr;  ///< The parent.
    bool freeSpins = false;
    engine::SpritePtr panel;
    std::vector<engine::ParticlesPtr> panelParticles;
    engine::MenuItemPtr tapAnywhere;

    // After a bonus game two figures bring in a button; these are null after free spins.
    engine::NodePtr figures;
    engine::SpritePtr leftFigure, rightFigure;
    engine::SpritePtr firstLight, secondLight;
    engine::MenuItemPtr collectButton;
};
