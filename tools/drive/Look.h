#pragma once

#include <string>
#include <vector>

#include "engine/math/Geometry.h"

namespace drive {

/// What a player could see and touch at one moment.
struct Look {
    struct Button {
        /// The name of its normal picture, unless it was given another.
        std::string name;
        /// A point at which a tap reaches it.
        engine::Vec2 at;
    };

    /// The class name of the running screen.
    std::string scene;
    double credits = 0;
    int slotState = 0;
    std::vector<std::string> texts;
    /// Topmost first.
    std::vector<Button> buttons;
    /// Assets that were asked for and not found, since the start.
    std::vector<std::string> missing;
};

Look look();
std::string runningSceneName();
/// Says that the change of scene under way has not ended in so many seconds, and names the pictures it waits for.
std::string stalledSceneChange(int seconds);
std::vector<Look::Button> reachableButtons();

}  // namespace drive
