/*
 * Runs the game frame by frame on behalf of a caller. Ticks, touches, typing and scene changes go
 * through frame, which applies the input, lets pending work finish, moves the clock by one step
 * and then ticks the runtime. A frame is drawn as it is played only while measure has set
 * _samples. Observers set in the constructor gather requests, sounds and host calls in _log until
 * takeLog empties it.
 */
#include "tools/drive/Driver.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "core/GameData.h"
#include "core/SavedState.h"
#include "core/Symbols.h"
#include "core/TourneyMode.h"
#include "engine/app/Clock.h"
#include "engine/audio/Audio.h"
#include "engine/draw/Background.h"
#include "engine/draw/Texture.h"
#include "engine/input/Input.h"
#include "engine/math/Saturate.h"
#include "engine/net/Http.h"
#include "engine/scene/Director.h"
#include "host/desktop/DesktopGame.h"
#include "world/SplashScene.h"

namespace drive {
namespace {

using engine::Clock;
using Steady = std::chrono::steady_clock;

int ticksIn(double seconds) {
    // Adding a half rounds to the nearest tick: at 60 ticks a second, 0.02 s is 1.2 ticks and
    // gives 1, and less than half a tick gives 0.
    return engine::saturate(seconds * engine::kTicksPerSecond + 0.5);
}

double millisecondsSince(Steady::time_point start) {
    return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

// Takes the nearest rank from a sorted copy: of 10 samples, 0.5 picks the 5th and 0.99 the 10th,
// since 9.9 is rounded up. It needs at least one sample and a share above 0.
double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1];
}

}  // namespace

Driver::Driver(const Options& options) {
    engine::clock().followSystem();
    // The clock is set before the game is made, so the game and its server, which reads the same
    // clock, begin at the chosen time.
    setClock(options.clock.value_or(engine::clock().seconds()));
    _game = std::make_unique<host::DesktopGame>(options.settings, engine::Window::Mode::Offscreen,
                                                server::GameServer::Options{
                                                    .listsDir = options.lists,
                                                    .clock = [] { return engine::clock().exactSeconds(); },
                                                    .waitHold = {},
                                                });
    engine::http().setObserver([this](const std::string& url) { _log.requests.push_back(url); });
    engine::audio().setObserver([this](const std::string& file) { _log.sounds.push_back(file); });
    _game->services().observer = [this](const engine::HostCall& call) { _log.calls.push_back(call); };
}

Driver::~Driver() {
    // The game goes first, while the observers still have a log to write to. The observers hold
    // this, and http and audio are not the driver's own, so theirs must be cleared before the
    // driver is gone.
    _game.reset();
    engine::http().setObserver({});
    engine::audio().setObserver({});
}

host::DesktopServices& Driver::services() {
    return _game->services();
}

void Driver::start() {
    if (std::exchange(_started, true)) throw std::runtime_error("the game has already started");
    _game->launch();
    tick();
}

void Driver::requireStarted() const {
    if (!_started) throw std::runtime_error("the game has not started");
}

void Driver::awaitNextFrame() {
    // Waiting for answers and background work before the clock moves makes them arrive at the same
    // tick, however fast the machine is.
    engine::http().waitUntilIdle();
    engine::waitForBackground();
    // Sixty uneven steps make exactly a second.
    const auto after = [](std::int64_t ticks) {
        return ticks * Clock::kNanosecondsPerSecond / engine::kTicksPerSecond;
    };
    // Whole sums are subtracted so that the rounding does not add up: the first three steps are
    // 16666666, 16666667 and 16666667 ns, together exactly 50000000.
    engine::clock().advanceNanoseconds(after(_ticks + 1) - after(_ticks));
    _ticks = (_ticks + 1) % engine::kTicksPerSecond;
}

void Driver::tick() {
    frame([] {});
}

void Driver::frame(const std::function<void()>& touch) {
    requireStarted();
    const Steady::time_point touched = Steady::now();
    touch();
    const double touchTime = millisecondsSince(touched);

    // The wait falls between the two timed spans, so it counts in no sample.
    awaitNextFrame();
    engine::Runtime& runtime = _game->runtime();
    const Steady::time_point start = Steady::now();
    runtime.tick();
    if (afterTick) afterTick();
    if (!_samples) return;
    _samples->logic.push_back(touchTime + millisecondsSince(start));
    _samples->draws = std::max(_samples->draws, runtime.draw());
    runtime.finishDrawing();
    _samples->whole.push_back(touchTime + millisecondsSince(start));
    // Pictures decode in real time, and get as much of it as they would in a window.
    if (engine::Texture::isAnyDecoding())
        std::this_thread::sleep_until(start + std::chrono::duration<double>(engine::kTickSeconds));
}

void Driver::wait(double seconds) {
    // Checked here as well as in frame, because a wait of no ticks plays no frame.
    requireStarted();
    for (int left = ticksIn(seconds); left > 0; --left) tick();
}

void Driver::setClock(std::int64_t seconds) {
    constexpr std::int64_t kYear2200 = 7'258'118'400;
    if (seconds < 0 || seconds > kYear2200) throw std::runtime_error("the clock runs from 1970 to 2200");
    // Requests under way finish under the old time. _ticks starts over because the new time is a
    // whole second.
    engine::http().waitUntilIdle();
    engine::clock().setSeconds(seconds);
    _ticks = 0;
}

void Driver::tap(engine::Vec2 at) {
    hold(at, engine::kTickSeconds);
}

void Driver::hold(engine::Vec2 at, double seconds) {
    drag(at, at, seconds);
}

void Driver::drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
    frame([from] { engine::input().touchBegan(from); });
    // At 60 ticks a second, 0.1 s makes 6 steps: the press, five moves at 1/6 to 5/6 of the way
    // and the release at the end point, 7 frames in all. With no time at all, the press and the
    // release still fall in two frames.
    const int steps = std::max(ticksIn(seconds), 1);
    for (int step = 1; step < steps; ++step) {
        const float progress = static_cast<float>(step) / static_cast<float>(steps);
        frame([=] { engine::input().touchMoved(from + (to - from) * progress); });
    }
    frame([to] { engine::input().touchEnded(to); });
}

void Driver::type(std::string_view text) {
    frame([text] { engine::input().type(text); });
}

engine::ValueMap Driver::state(const engine::ValueMap& changes) {
    requireStarted();
    engine::ValueMap saved = buildStateDictionary();
    bool changed = false;
    for (const auto& [key, value] : changes) {
        if (key == "credits") continue;
        saved[key] = value;
        changed = true;
    }
    // The restore gets the whole saved form, so keys that were not named go in with their present
    // values. Credits are set after it, straight on the live record, so that the restore cannot
    // overwrite them.
    if (changed) restoreStateFromDictionary(saved);
    if (changes.contains("credits")) _cData->z_value = changes.at("credits").asDouble();
    return buildStateDictionary();
}

void Driver::enter(int location, int mode) {
    requireStarted();
    // A mode is valid when tourneyModeFrom gives the same number back.
    if (location < 0 || location >= kLocationCount || static_cast<int>(tourneyModeFrom(mode)) != mode) {
        throw std::runtime_error("the location is 0 to 7 and the mode 0 to 4");
    }
    for (int ticks = 0; engine::director().isChangingScene(); ++ticks) {
        if (ticks == ticksIn(kPatienceSeconds)) throw std::runtime_error(stalledSceneChange(kPatienceSeconds));
        tick();
    }
    frame([=] { engine::director().replaceScene(SplashScene::forLocation(location, mode)); });
}

Driver::Log Driver::takeLog() {
    return std::exchange(_log, {});
}

void Driver::shot(const std::string& pngPath) {
    if (!picture().savePng(pngPath)) throw std::runtime_error("cannot write " + pngPath);
}

engine::Image Driver::picture() {
    requireStarted();
    return _game->runtime().screenshot();
}

void Driver::recordFrame() {
    requireStarted();
    _game->runtime().recordFrame();
}

Driver::FrameTimes Driver::frames(int count) {
    if (count < 1) throw std::runtime_error("the number of frames is at least 1");
    return measure([this, count] {
        for (int left = count; left > 0; --left) tick();
    });
}

Driver::FrameTimes Driver::measure(const std::function<void()>& play) {
    requireStarted();
    // Catch up on what a watched game would have decoded and uploaded by now.
    engine::Texture::setDecodesAhead(true);
    // This draw comes before the samples exist, so the work it catches up on burdens no measured
    // frame.
    _game->runtime().draw();
    _game->runtime().finishDrawing();

    _samples = Samples{};
    play();
    const Samples samples = *std::exchange(_samples, std::nullopt);
    engine::Texture::setDecodesAhead(false);
    // The callback may have played no frame, and percentile needs a sample.
    if (samples.whole.empty()) return {};
    return {percentile(samples.whole, 0.5), percentile(samples.whole, 0.99), percentile(samples.whole, 1),
            percentile(samples.logic, 0.5), samples.draws};
}

}  // namespace drive
