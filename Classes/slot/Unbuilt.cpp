#include "slot/GameControllerView.h"

// TODO: delete this file once the scene has these bodies.
[[gnu::weak]] void GameControllerView::toMainMenu() {}
[[gnu::weak]] void GameControllerView::getFacebookUserID(const std::string&) {}
[[gnu::weak]] engine::ScenePtr GameControllerView::scene() {
    return engine::Scene::create();
}
