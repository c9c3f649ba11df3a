/*
 * Runs the game in fixed ticks and draws what they record. A tick takes in finished work and
 * input, advances the director, records a frame and commits the store; drawing only replays that
 * record, so the two can be called apart. The constructor and the destructor both reset the shared
 * services, so one runtime can follow another in the same process. Other threads hand in work
 * through `post`, and it runs on the thread that ticks.
 */
#include "engine/app/Runtime.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <filesystem>
#include <thread>
#include <utility>

#include "engine/app/Clock.h"
#include "engine/app/Log.h"
#include "engine/audio/Audio.h"
#include "engine/draw/Background.h"
#include "engine/draw/Caches.h"
#include "engine/draw/Renderer.h"
#include "engine/files/Files.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/scene/Director.h"
#include "engine/store/Store.h"
#include "engine/text/Fallback.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

using Steady = std::chrono::steady_clock;

// Whole nanoseconds: 1,000,000,000 / 60 gives 16,666,666.
constexpr auto kTick = std::chrono::nanoseconds(Clock::kNanosecondsPerSecond / kTicksPerSecond);
/// After a longer stall the game slows down rather than leaps.
constexpr int kMaxCatchUpTicks = 6;
/// A display's refresh is never quite regular; without this allowance frames would get 0 and 2 ticks in turn.
constexpr auto kJitter = kTick / 4;

}  // namespace

Runtime::Runtime(Options options) : _options(std::move(options)) {
    const bool onScreen = _options.mode != Window::Mode::Offscreen;
    if (onScreen) openWindow();

    std::error_code ignored;
    std::filesystem::create_directories(_options.dataDir, ignored);
    files().configure(_options.assetRoot, _options.dataDir);
    resetServices(onScreen ? _window->gameSize() : _options.size);
    Texture::setDecodesAhead(onScreen);
    // Names left from an earlier runtime would otherwise not be logged again.
    forgetMissingAssets();

    // Set before the store opens, so that problems in opening it can be shown. The handler holds
    // `this` and must not outlive the runtime.
    if (onScreen) store().setProblemHandler([this](const std::string& problem) { _window->showMessage(problem); });
    try {
        store().open(files().writablePath() + "save.db");
    } catch (...) {
        // The destructor does not run when a constructor throws, so the handler has to be taken
        // away here.
        store().setProblemHandler({});
        throw;
    }
    if (onScreen) audio().openDevice();
}

// The window and the renderer are members and outlive this body, so they still exist while frame,
// scenes and textures are dropped. The store closes after the scenes are reset, and its handler
// stays until it has closed.
Runtime::~Runtime() {
    _frame.clear();
    resetServices({});
    store().close();
    store().setProblemHandler({});
}

// The touch is cancelled while the scene it may belong to is still there, and the scenes go before
// the caches they draw from.
void Runtime::resetServices(Size winSize) {
    input().touchCancelled();
    director().reset(winSize);
    http().shutDown();
    dropBackground();
    audio().close();
    animationCache().clear();
    frameCache().clear();
    textureCache().clear();
    Font::forgetAll();
}

void Runtime::openWindow() {
    // `draw` calls this every time, so only the first call may do anything.
    if (_window) return;
    _window = std::make_unique<Window>(_options.title, _options.size, _options.mode);
    _renderer = std::make_unique<Renderer>();
}

bool Runtime::launch(Application& application) {
    _application = &application;
    return application.applicationDidFinishLaunching();
}

void Runtime::post(std::function<void()> task) {
    const std::lock_guard lock(_tasksMutex);
    _tasks.push_back(std::move(task));
}

void Runtime::runPostedTasks() {
    std::unique_lock lock(_tasksMutex);
    // The queue is taken whole and run without the lock. A task may therefore call `post` without
    // blocking itself, and what it posts waits for the next round.
    const auto tasks = std::exchange(_tasks, {});
    lock.unlock();
    for (const auto& task : tasks) task();
}

// The order matters: results and input arrive before the director advances, so the scene reacts to
// them in this tick. The frame is recorded after that, and the store commits once everything has
// had its chance to change it.
void Runtime::tick() {
    runPostedTasks();
    http().deliver();
    textureCache().deliver();
    deliverBackground();
    input().advance();
    director().advance();
    recordFrame();
    director().releaseRetired();
    store().commit();
}

void Runtime::recordFrame() {
    Fallback::startFrame();
    director().record(_frame);
}

int Runtime::draw() {
    openWindow();
    return _renderer->draw(_frame, director().winSize(), _window->viewport());
}

void Runtime::finishDrawing() {
    // Blocks until the driver has carried out all drawing commands; the decodes are released only
    // then.
    glFinish();
    Texture::releaseDecodes();
}

Image Runtime::screenshot() {
    draw();
    Image shot = _renderer->readPixels(_window->viewport());
    Texture::releaseDecodes();
    return shot;
}

void Runtime::run() {
    Steady::time_point due = Steady::now();
    for (handleEvents(); !_quitting; handleEvents()) {
        // With nothing moving there are no ticks, but posted tasks and the store are still served.
        // The wait ends on an event, which the null pointer leaves in the queue for
        // `handleEvents`, or after 100 ms. Resetting `due` keeps the idle time from being caught
        // up.
        if (!director().isAnimating()) {
            runPostedTasks();
            store().commit();
            SDL_WaitEventTimeout(nullptr, 100);
            due = Steady::now();
            continue;
        }
        const Steady::time_point now = Steady::now();
        // Too early for a tick: sleeps, then goes round again so that events are handled first.
        if (now + kJitter < due) {
            std::this_thread::sleep_until(due - kJitter);
            continue;
        }
        // Limits the backlog. After a stall of one second, `due` moves up to 100 ms before now,
        // and the loop below runs six ticks instead of sixty.
        due = std::max(due, now - kTick * kMaxCatchUpTicks);
        // At least one tick comes before each drawing; further ones run only while the next is
        // already due.
        do {
            tick();
            due += kTick;
        } while (due + kJitter <= now);
        draw();
        _window->present();
        Texture::releaseDecodes();
    }
    // Tasks posted before the loop ended get a last run.
    runPostedTasks();
}

void Runtime::handleEvents() {
    // Text input summons an on-screen keyboard or an input method, so it is on only while a field wants it.
    if (const bool typing = input().focus() != nullptr; typing != (SDL_IsTextInputActive() == SDL_TRUE)) {
        typing ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: quit(); break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    input().touchBegan(_window->toGame(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    input().touchEnded(_window->toGame(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION: input().touchMoved(_window->toGame(event.motion.x, event.motion.y)); break;
            case SDL_TEXTINPUT: input().type(event.text.text); break;
            case SDL_KEYDOWN:
                // These keys do not arrive as text input, so they are passed on as control
                // characters.
                if (event.key.keysym.sym == SDLK_BACKSPACE) input().type("\b");
                if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) input().type("\n");
                break;
            case SDL_WINDOWEVENT:
                // The release may now go to another window, so the touch is not left waiting for
                // it.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input().touchCancelled();
                // Looked up on every window event; `setInBackground` ignores repeats.
                setInBackground(SDL_GetWindowFlags(SDL_GetWindowFromID(event.window.windowID)) & SDL_WINDOW_MINIMIZED);
                break;
            default: break;
        }
    }
}

void Runtime::setInBackground(bool inBackground) {
    // The new state is stored even when there is no application yet to tell.
    if (std::exchange(_inBackground, inBackground) == inBackground || !_application) return;
    input().touchCancelled();
    inBackground ? _application->applicationDidEnterBackground() : _application->applicationWillEnterForeground();
}

}  // namespace engine
