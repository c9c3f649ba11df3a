#pragma once

#include "engine/scene/Layer.h"

/// A new scene with the bonus game of a location; one that has no game of its own gets the toucan's.
///
/// The game plans its whole outcome from `GameData::bonusGameSumm` and writes its planned total back. It credits
/// nothing and leaves the slot state alone: it ends by opening a new slot scene, which pays that total.
engine::ScenePtr createBonusGameScene(int location);
