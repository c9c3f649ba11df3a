#pragma once

#include <memory>
#include <string>

#include "engine/math/Geometry.h"

struct SDL_Window;

namespace engine {

/// An SDL window with a current OpenGL ES 2 context. The game keeps the size it started with; a window that is
/// resized shows it scaled, between bars.
class Window {
public:
    enum class Mode { Windowed, Fullscreen, Offscreen };

    /// Throws std::runtime_error when there is no display or no context.
    Window(const std::string& title, Size size, Mode mode);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Size gameSize() const { return _gameSize; }
    /// Where the game is drawn, in the drawable's pixels.
    Rect viewport() const;
    /// From a pointer event's coordinates to the game's pixels.
    Vec2 toGame(int x, int y) const;

    void present();
    /// Blocks until the player has read it.
    void showMessage(const std::string& text);

private:
    /// Keeps SDL's video running, also when the constructor throws.
    struct Video {
        explicit Video(Mode mode);
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    void* _context = nullptr;
    Size _gameSize;
};

}  // namespace engine
