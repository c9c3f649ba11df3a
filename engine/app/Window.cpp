/*
 * Opens an SDL window with an OpenGL ES 2 context and maps between its current size and the size
 * the game sees. SDL's video starts first and outlives the window; the constructor then sets the
 * attributes, picks an opening size, and creates the window and its context. Afterwards the
 * picture's place is worked out afresh on each request, so resizing needs no bookkeeping.
 */
#include "engine/app/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded to the end. Once it is unloaded, what its globals hold is reported as leaked.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace engine {
namespace {

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// The largest rectangle of `content`'s shape, centred in `frame`.
Rect fitInto(Size content, Size frame) {
    // The tighter ratio decides: 1440x810 in 1920x1200 takes min(1.33, 1.48), which gives
    // 1920x1080 at (0, 60).
    const Size fitted = content * std::min(frame.width / content.width, frame.height / content.height);
    const Size whole{std::round(fitted.width), std::round(fitted.height)};
    return {frame.center() - whole.center(), whole};
}

}  // namespace

Window::Video::Video(Mode mode) {
    const bool driverWasChosen = mode == Mode::Offscreen || SDL_getenv("SDL_VIDEODRIVER");
    if (mode == Mode::Offscreen) {
        // The override priority beats SDL_VIDEODRIVER in the environment, to which a plain hint
        // would give way.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!driverWasChosen && !SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        // Wayland cannot work here, and its library would print a line of its own to say so.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");

    // With no display SDL falls back to a driver that shows nothing, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!driverWasChosen && (driver == "offscreen" || driver == "dummy")) {
        // A constructor that throws gets no destructor call, so the subsystem just started is shut
        // down by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to open a window on");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, Size size, Mode mode)
    : _video(mode), _window(nullptr, SDL_DestroyWindow), _gameSize(size) {
    // SDL reads these attributes while it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(bits, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Full screen takes the desktop's size as the game's own. If that size cannot be read, an
    // ordinary window opens instead.
    if (SDL_DisplayMode desktop; mode == Mode::Fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        _gameSize = {desktop.w, desktop.h};
    }
    Size opening = _gameSize;
    if (SDL_Rect usable; mode == Mode::Windowed && SDL_GetDisplayUsableBounds(0, &usable) == 0 &&
                         std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen") {
        // Only the window shrinks, not the game: with 1366x728 usable, a 1440x810 game opens at
        // 1294x728. fitInto can also enlarge, hence the comparison.
        const Size largest = fitInto(_gameSize, {usable.w, usable.h}).size;
        if (largest.width < opening.width) opening = largest;
    }
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(opening.width), static_cast<int>(opening.height), flags));
    if (!_window) fail("cannot open a window for OpenGL ES 2");
    _context = SDL_GL_CreateContext(_window.get());
    if (!_context) fail("cannot get an OpenGL ES 2 context");
    SDL_GL_SetSwapInterval(mode == Mode::Offscreen ? 0 : 1);
}

Window::~Window() {
    // This runs ahead of the members' destructors, so the context goes while its window still
    // exists.
    SDL_GL_DeleteContext(_context);
}

Rect Window::viewport() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    return fitInto(_gameSize, {width, height});
}

Vec2 Window::toGame(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    const Rect shown = fitInto(_gameSize, {width, height});
    // SDL counts y down from the top, the game up from the bottom. For a 1440x810 game in a
    // 1440x900 window, y = 45 becomes 900 - 45 - 45 = 810, the top edge. Points over the bars fall
    // outside the game's range.
    return (Vec2(x, height - y) - shown.origin) * (_gameSize.width / std::max(shown.size.width, 1.f));
}

void Window::present() {
    SDL_GL_SwapWindow(_window.get());
}

void Window::showMessage(const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, SDL_GetWindowTitle(_window.get()), text.c_str(), _window.get());
}

}  // namespace engine
