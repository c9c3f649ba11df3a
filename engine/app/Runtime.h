#pragma once

#include <functional>
#include <mutex>

#include "engine/app/Application.h"
#include "engine/app/Window.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Image.h"

namespace engine {

class Renderer;

/// Sets the engine's services up for one run of an application, and takes them down again. One at a time.
///
/// A tick moves the game on by one fixed step and records what it shows; drawing that record is a separate, optional
/// matter, so a run behaves the same whether it is watched or not.
class Runtime {
public:
    struct Options {
        std::string assetRoot;
        /// Holds the store and whatever the game downloads; made when missing.
        std::string dataDir;
        std::string title;
        Size size{1440, 810};
        /// Off screen there is no sound, and no graphics context until something is drawn.
        Window::Mode mode = Window::Mode::Windowed;
    };

    /// Throws std::runtime_error with a line fit for the user.
    explicit Runtime(Options options);
    ~Runtime();

    /// The application must outlive the runtime.
    bool launch(Application& application);
    void tick();
    /// Records the frame again as the scene stands, without a tick, so that a change made since shows when drawn.
    void recordFrame();
    /// Hands the last tick's record to the graphics driver; returns the number of draw calls.
    int draw();
    /// What the last tick recorded.
    const DrawList& frame() const { return _frame; }
    /// Waits until the driver has carried out what was drawn.
    void finishDrawing();
    Image screenshot();

    /// Ticks, draws and takes input in real time until the window is closed or `quit` is called.
    void run();
    void quit() { _quitting = true; }
    /// From any thread: has the task run on the main thread, ahead of the next tick.
    void post(std::function<void()> task);

private:
    void openWindow();
    void runPostedTasks();
    void handleEvents();
    void setInBackground(bool inBackground);
    void resetServices(Size winSize);

    Options _options;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
    Application* _application = nullptr;
    DrawList _frame;
    std::mutex _tasksMutex;
    std::vector<std::function<void()>> _tasks;
    bool _inBackground = false;
    bool _quitting = false;
};

}  // namespace engine
