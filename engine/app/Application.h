#pragma once

namespace engine {

/// What the engine calls in the game. The window, the files and the store are ready by the time it launches.
class Application {
public:
    virtual ~Application() = default;

    /// Called once; hands the director its first scene. False ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
};

}  // namespace engine
