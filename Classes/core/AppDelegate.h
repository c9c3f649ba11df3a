#pragma once

#include "engine/app/Application.h"

/// Where the game begins: measures the window and runs the loading scene.
class AppDelegate : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
