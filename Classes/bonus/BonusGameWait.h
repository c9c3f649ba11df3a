#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class MenuItem;
class ParticleSystem;
}  // namespace engine

/// Announces a won bonus game over the slot scene. Copies of the bonus symbols fly to the middle, a banner drops in
/// with the game's name, and a tap anywhere has the slot scene close its doors and hand over to the bonus game.
class BonusGameWait : public engine::Layer {
public:
    /// The `startFlag` with which the tap leads on to the bonus game. With any other the overlay only fades.
    static constexpr int kStartsGame = 1;

    /// Makes the overlay and adds it to `parent`. `positions` are the window points of the bonus symbols.
    static std::shared_ptr<BonusGameWait> initWithSpritePos(std::span<const engine::Vec2> positions,
                                                            engine::Node& parent, int startFlag = kStartsGame);
    bool init(std::span<const engine::Vec2> positions, engine::Node& parent, int flag);

    /// Takes the names of the bonus games, by location, from a distribution list.
    static void loadBonusGameNames(std::vector<std::string> names);

protected:
    void onCleanup() override;

private:
    void addBanner();
    void addTapPlate();
    void addGameName();
    void addStartItem(engine::Node& parent);

    void beginAnimations();
    void flyToMiddle(engine::Node& copy);
    /// Brings in the banner, the name and the plate.
    void delayAction3();
    /// They have arrived: the tap is awaited.
    void delayAction07();
    void touchAction();
    void exitDo();

    int startFlag = 0;
    std::vector<engine::NodePtr> symbolCopies;
    engine::NodePtr backdrop;
    engine::NodePtr banner;
    engine::NodePtr bannerTitle;
    engine::NodePtr gameNameLabel;
    engine::NodePtr tapPlate;
    /// The banner's two fires, and the glow behind it once it has come in.
    std::vector<std::shared_ptr<engine::ParticleSystem>> emitters;
    std::shared_ptr<engine::MenuItem> startItem;
};
