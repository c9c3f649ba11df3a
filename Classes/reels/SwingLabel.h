#pragma once

#include <string_view>

#include "engine/scene/Node.h"

/// Floats a node up from `position` with a slight wiggle; it has faded away after `seconds`.
engine::Action getAnimationForSwing(engine::Vec2 position, float seconds);

/// An amount that floats up and removes itself. With `pulse` it first pops up from nothing.
void addSwingLabel(engine::Node& parent, engine::Vec2 position, std::string_view text, float seconds, bool pulse);
