#pragma once

#include "engine/scene/Node.h"
#include "reels/FieldGeometry.h"

/// The smallest multiple of the bet that is worth a bubble.
inline constexpr int kFirstBubbleMultiple = 2;

/// A speech bubble that reads "x3!" pops up beside the cell, on the side that has room, and floats away.
void addMultiplierBubble(engine::Node& field, int multiple, FieldCell cell, float seconds);
