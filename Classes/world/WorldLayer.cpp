#include "world/WorldLayer.h"

using namespace engine;

// TODO: the map.
ScenePtr WorldLayer::scene() {
    return Scene::of(std::make_shared<WorldLayer>());
}
void WorldLayer::enableButtons() {}
void WorldLayer::disableButtons() {}
void WorldLayer::updateAllLabels() {}
void WorldLayer::showGiftNotification(int) {}
void WorldLayer::getFacebookUserID(const std::string&) {}
void WorldLayer::xFadeMusic() {}
