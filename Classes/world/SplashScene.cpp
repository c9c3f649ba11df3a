#include "world/SplashScene.h"

#include "core/Globals.h"

using namespace engine;

// TODO: the screen.
ScenePtr SplashScene::scene(int, bool) {
    return Scene::of(std::make_shared<SplashScene>());
}

ScenePtr SplashScene::forLocation(int location, int mode) {
    locationIndex = location;
    gameMode = tourneyModeFrom(mode);
    return scene(kEnterLocation, true);
}
