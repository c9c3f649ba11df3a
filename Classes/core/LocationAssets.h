#pragma once

#include <string>

#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"

// Where the current location keeps its files, and the one place that decides how they are read.

std::string locationAssetPath(std::string_view name);
std::string bonusGameAssetPath(std::string_view name);
std::string luckGameAssetPath(std::string_view name);

/// Null when the file cannot be read.
engine::TexturePtr LocationLoadTexture(std::string_view path);
inline engine::TexturePtr LocationAddImage(std::string_view path) {
    return LocationLoadTexture(path);
}

// A missing file is logged and gives a node that shows nothing, so a scene does without the asset.
engine::SpritePtr LocationLoadSprite(std::string_view path);
std::shared_ptr<engine::SpriteBatch> LocationCreateSpriteBatchNode(std::string_view path);
engine::ParticlesPtr LocationGetParticleSystemQuad(std::string_view plist);

/// False when the sheet cannot be read.
bool LocationAddSpriteFramesWithFile(std::string_view plist);
void LocationRemoveSpriteFramesWithFile(std::string_view plist);
