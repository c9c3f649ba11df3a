/*
 * Builds the server's options from defaults, environment and command line, then runs the game
 * server until SIGINT or SIGTERM arrives. The stop signals are blocked before the server is
 * constructed, since a thread inherits the mask of the one that creates it. The main thread then
 * sleeps in `sigwait`, and leaving the `try` block destroys the server. An exception on the way is
 * printed and becomes a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <random>

#include "server/GameServer.h"

namespace {

constexpr int kDefaultPort = 8080;

std::filesystem::path defaultDataDir() {
    // An empty variable counts as unset. With XDG_DATA_HOME=/srv the folder is
    // /srv/zarnova-server.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return std::filesystem::path(data) / "zarnova-server";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/zarnova-server";
}

void describeOptions(CLI::App& app, server::GameServer::Options& options) {
    // These defaults reach only the options added after them, so this line comes first. The values
    // already in `options` are captured as the ones that the help text shows.
    app.option_defaults()->always_capture_default();
    app.add_option("--listen", options.address, "Address to listen on. There is no log-in: keep to networks you trust");
    app.add_option("--port", options.port, "Port to listen on; 0 takes a free one")->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", options.dataDir, "Folder for players, rankings, friends and gifts");
    app.add_option("--lists", options.listsDir, "Folder with 1.plist to 8.plist, in place of the shipped lists")
        ->check(CLI::ExistingDirectory);

    const CLI::Range length(0.0, 3600.0);
    app.add_option("--fill-seconds", options.tourney.fill, "How long a tourney waits for people")->check(length);
    app.add_option("--play-seconds", options.tourney.play, "How long a tourney's clock runs")->check(length);
    app.add_option("--countdown-seconds", options.tourney.countdown, "From the end of the clock to the final result")
        ->check(length);

    app.add_option("--application-id", options.applicationId, "First key that a location-list query must carry")
        ->envname("ZARNOVA_APPLICATION_ID");
    app.add_option("--rest-key", options.restKey, "Second key that a location-list query must carry")
        ->envname("ZARNOVA_REST_KEY");
}

/// Blocks the signals that end the program, so that the server's threads inherit the mask and only `sigwait` sees them.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

int main(int argc, char** argv) {
    server::GameServer::Options options{
        .dataDir = defaultDataDir(), .port = kDefaultPort, .seed = std::random_device{}()};
    CLI::App app{"The game server of Zarnova Slot, for friends who want to share rooms.", "zarnova-server"};
    describeOptions(app, options);
    // The macro returns from `main` by itself after a help request or a parse error, so no server
    // is started then.
    CLI11_PARSE(app, argc, argv);

    const sigset_t stopSignals = blockStopSignals();
    try {
        const server::GameServer gameServer(options);
        std::cout << "Listening on " << gameServer.url() << std::endl;
        int received = 0;
        // A stop signal that came during start-up is still pending and is taken here at once.
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        std::cerr << "zarnova-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
