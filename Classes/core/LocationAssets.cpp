/*
 * Builds file paths inside the current location's folder and passes loading on to the engine. The
 * path functions read `locationIndex` at the moment of the call, so a path built earlier keeps its
 * old folder. The loaders take a finished path and add no folder themselves.
 */
#include "core/LocationAssets.h"

#include <fmt/core.h>

#include "core/Globals.h"
#include "engine/draw/Caches.h"

std::string locationAssetPath(std::string_view name) {
    // Folder numbers start at 1: index 2 and "map.png" give "Location_3/map.png".
    return fmt::format("Location_{}/{}", locationIndex + 1, name);
}

std::string bonusGameAssetPath(std::string_view name) {
    return locationAssetPath("games/bonusgame/").append(name);
}

std::string luckGameAssetPath(std::string_view name) {
    return locationAssetPath("games/luck/").append(name);
}

engine::TexturePtr LocationLoadTexture(std::string_view path) {
    return engine::textureCache().load(path);
}

engine::SpritePtr LocationLoadSprite(std::string_view path) {
    return engine::Sprite::fromTexture(LocationLoadTexture(path));
}

std::shared_ptr<engine::SpriteBatch> LocationCreateSpriteBatchNode(std::string_view path) {
    // Loaded only to fill the cache; the batch is created without being given the texture.
    LocationLoadTexture(path);
    return engine::SpriteBatch::create();
}

engine::ParticlesPtr LocationGetParticleSystemQuad(std::string_view plist) {
    return engine::ParticleSystem::create(plist);
}

bool LocationAddSpriteFramesWithFile(std::string_view plist) {
    return engine::frameCache().addSheet(plist);
}

void LocationRemoveSpriteFramesWithFile(std::string_view plist) {
    engine::frameCache().removeSheet(plist);
}
