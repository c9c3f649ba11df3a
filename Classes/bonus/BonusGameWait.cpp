#include "bonus/BonusGameWait.h"

std::shared_ptr<BonusGameWait> BonusGameWait::initWithSpritePos(std::span<const engine::Vec2>, engine::Node&, int) {
    return nullptr;  // TODO
}

void BonusGameWait::loadBonusGameNames(std::vector<std::string>) {}  // TODO
