#include "bonus/BonusGames.h"

engine::ScenePtr createBonusGameScene(int) {
    return nullptr;  // TODO
}
