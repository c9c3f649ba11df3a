/*
 * Turns a location number into its bonus game through a table of factory functions, so that only
 * the requested game is constructed.
 */
#include "bonus/BonusGames.h"

#include "bonus/games/BonusGame1Scene.h"
#include "bonus/games/BonusGame2Scene.h"
#include "bonus/games/BonusGame3Scene.h"
#include "bonus/games/BonusGame4Scene.h"
#include "bonus/games/BonusGame5Scene.h"
#include "bonus/games/BonusGame6Scene.h"
#include "bonus/games/BonusGame7Scene.h"
#include "bonus/games/BonusGame8Scene.h"

namespace {

template <class Game>
engine::ScenePtr sceneOf() {
    return engine::Scene::of(engine::createNode<Game>());
}

// The position in the table is the location, not the number in the class name: location 6 opens
// `BonusGame1Scene`. Inserting an entry shifts all later locations.
constexpr std::array kGamesByLocation{
    sceneOf<BonusGame4Scene>,  // toucan
    sceneOf<BonusGame2Scene>,  // caskets
    sceneOf<BonusGame3Scene>,  // fireflies
    sceneOf<BonusGame8Scene>,  // statue
    sceneOf<BonusGame7Scene>,  // seahorses
    sceneOf<BonusGame5Scene>,  // palms
    sceneOf<BonusGame1Scene>,  // stones
    sceneOf<BonusGame6Scene>,  // ship
};

}  // namespace

engine::ScenePtr createBonusGameScene(int location) {
    // Location 3 gives `BonusGame8Scene`; -1 and 8 both fall back to entry 0.
    const bool hasOwnGame = location >= 0 && location < std::ssize(kGamesByLocation);
    return kGamesByLocation[hasOwnGame ? location : 0]();
}
