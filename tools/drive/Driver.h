#pragma once

#include <functional>
#include <optional>

#include "engine/draw/Image.h"
#include "engine/files/Value.h"
#include "engine/host/HostBridge.h"
#include "host/desktop/HostSettings.h"
#include "tools/drive/Look.h"

namespace host {
class DesktopGame;
class DesktopServices;
}  // namespace host

namespace drive {

/// Plays the real game off screen, on a clock that moves only when told. Between frames it waits for the server's
/// answers, so the same clock and the same taps give the same game. One at a time in a process.
///
/// The store, `engine::store()`, is open from construction. Failures throw std::runtime_error.
class Driver {
public:
    struct Options {
        host::HostSettings settings;
        /// Seconds since 1970; unset, the present.
        std::optional<std::int64_t> clock;
        /// Holds 1.plist to 8.plist for the embedded server; empty, the shipped lists.
        std::filesystem::path lists;
    };

    struct Log {
        std::vector<std::string> requests;
        std::vector<std::string> sounds;
        std::vector<engine::HostCall> calls;
    };

    /// In milliseconds.
    struct FrameTimes {
        double p50 = 0;
        double p99 = 0;
        double longest = 0;
        /// The median before the first graphics call.
        double logic = 0;
        /// The most draw calls in a frame.
        int draws = 0;
    };

    /// In seconds of the game: a wait for a screen that lasts longer has stalled, and fails saying what it awaits.
    static constexpr int kPatienceSeconds = 120;

    explicit Driver(const Options& options);
    /// Leaves as a player does who closes the window.
    ~Driver();

    void start();
    bool isStarted() const { return _started; }

    void tick();
    void wait(double seconds);
    void setClock(std::int64_t seconds);

    void tap(engine::Vec2 at);
    void hold(engine::Vec2 at, double seconds);
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    /// A line feed is the return key.
    void type(std::string_view text);
    /// Random taps, holds and drags, mostly on buttons.
    void monkey(double seconds, unsigned seed);

    /// Lays saved-state keys, and "credits", over the live record; returns its whole saved form.
    engine::ValueMap state(const engine::ValueMap& changes = {});
    /// Opens the loading screen for a location, 0..7, and a game mode, 0..4, locked or not, once the change of scene
    /// under way has ended.
    void enter(int location, int mode);

    /// What has happened since the last call.
    Log takeLog();
    void shot(const std::string& pngPath);
    /// Draws the frame of the last tick, or of `recordFrame`, and reads it back.
    engine::Image picture();
    /// Records the frame again, without a tick, after a change made between ticks.
    void recordFrame();
    FrameTimes frames(int count);
    /// Draws and times every frame of whatever `play` does, as a game in a window would.
    FrameTimes measure(const std::function<void()>& play);

    /// The phone's services that the game is given. Off screen, no link opens unless `openLink` is set.
    host::DesktopServices& services();

    /// Called after every `tick`, also those of a wait, a touch or the monkey.
    std::function<void()> afterTick;

private:
    struct Samples {
        std::vector<double> whole;
        std::vector<double> logic;
        int draws = 0;
    };

    void requireStarted() const;
    void awaitNextFrame();
    /// `touch` is the input that comes ahead of the tick.
    void frame(const std::function<void()>& touch);

    Log _log;
    std::optional<Samples> _samples;
    std::int64_t _ticks = 0;
    bool _started = false;
    std::unique_ptr<host::DesktopGame> _game;
};

}  // namespace drive
