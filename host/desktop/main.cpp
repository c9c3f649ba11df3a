#include <SDL_error.h>
#include <SDL_messagebox.h>
#include <SDL_misc.h>
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <random>

#include "engine/app/Log.h"
#include "host/desktop/DesktopGame.h"

namespace {

/// On standard error, and in a message box wherever there is a display, since a game started from a menu has no
/// terminal to read.
void tellWhyItCannotStart(const std::string& reason) {
    std::cerr << "zarnova: " << reason << '\n';
    const std::string text = fmt::format("The game cannot start:\n{}.", reason);
    const bool hasDisplay = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zarnova Slot", text.c_str(), nullptr) != 0 && hasDisplay) {
        std::cerr << "zarnova: the message box could not be shown either: " << SDL_GetError() << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    host::HostSettings settings{.dataDir = host::defaultDataDir()};
    bool fullscreen = false;
    bool verbose = false;
    CLI::App app{"Zarnova Slot: eight slot machines on a tropical archipelago, for play money.", "zarnova"};
    settings.addOptions(app);
    app.add_flag("--fullscreen", fullscreen, "Fill the screen");
    app.add_flag("--verbose", verbose, "Also write the debug log");
    CLI11_PARSE(app, argc, argv);

    if (verbose) engine::setLogLevel(engine::LogLevel::Debug);
    // A file that may not grow is a failed write like any other, not the end of the game.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        settings.readFile(app);
        using Mode = engine::Window::Mode;
        host::DesktopGame game(settings, fullscreen ? Mode::Fullscreen : Mode::Windowed,
                               {.seed = std::random_device{}()});
        game.services().openLink = [](const std::string& url) {
            if (SDL_OpenURL(url.c_str()) == 0) return true;
            engine::logWarning("the desktop cannot open {}: {}", url, SDL_GetError());
            return false;
        };
        game.launch();
        game.runtime().run();
    } catch (const std::exception& error) {
        tellWhyItCannotStart(error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
