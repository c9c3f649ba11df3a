#pragma once

#include "core/NetworkLayer.h"
#include "engine/scene/Layer.h"

/// The screen between the map and a location.
class SplashScene : public engine::Layer, public NetworkLayer {
public:
    enum Mode : int {
        kEnterLocation = 1,  ///< Goes with the loading board.
        kReturnToMap = 2,    ///< Goes without it.
    };

    static engine::ScenePtr scene(int mode, bool withLoading);
    /// Chooses a location, counted from 0, and a `TourneyMode` by its number, and returns the screen that enters it.
    static engine::ScenePtr forLocation(int location, int mode);
};
