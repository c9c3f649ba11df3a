#pragma once

// Everything a screen is made of, for source files. Headers include only what they name.

#include "engine/actions/Actions.h"
#include "engine/app/Clock.h"
#include "engine/app/Log.h"
#include "engine/draw/Caches.h"
#include "engine/input/Menu.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Shapes.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
