// 2,000 moving sprites of one sheet: the engine's share of a frame, without the driver's rasterising.

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/Engine.h"
#include "engine/app/Runtime.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

constexpr int kSprites = 2000;
constexpr int kSheetSide = 256;
constexpr int kFrameSide = 16;

ScenePtr swarm() {
    const TexturePtr sheet =
        Texture::fromImage({kSheetSide, kSheetSide, std::vector<std::uint8_t>(kSheetSide * kSheetSide * 4ul, 200)});
    ScenePtr scene = Scene::create();
    for (int index = 0; index < kSprites; ++index) {
        // Sixteen frames of 16 pixels span the sheet's 256, all in its top row: sprite 17 takes
        // column 1, at x = 16.
        const SpritePtr sprite = scene->addChild(
            Sprite::fromFrame(SpriteFrame::of(sheet, {index % 16 * kFrameSide, 0, kFrameSide, kFrameSide})));
        // Rows of 50: sprite 51 stands at (47, 38). The last column and row lie at 1343 and 722,
        // so the move by (40, 30) stays within 1440 by 810.
        sprite->setPosition(Vec2(20 + index % 50 * 27, 20 + index / 50 * 18));
        sprite->run(repeatForever(sequence(moveBy(1, {40, 30}), moveBy(1, {-40, -30}))));
    }
    return scene;
}

void movingSprites(benchmark::State& state, bool submits) {
    const TempFolder folder;
    Runtime runtime({folder.path(), folder.path(), "bench", {1440, 810}, Window::Mode::Offscreen});
    director().replaceScene(swarm());
    // One frame runs untimed first, because an offscreen runtime opens its window only at the
    // first draw.
    runtime.tick();
    state.counters["drawCalls"] = runtime.draw();
    for ([[maybe_unused]] const auto frame : state) {
        // Waits, outside the measured span, for the drawing of the pass before, so that its cost
        // does not fall into this one.
        runtime.finishDrawing();
        const auto start = std::chrono::steady_clock::now();
        runtime.tick();
        if (submits) runtime.draw();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

BENCHMARK_CAPTURE(movingSprites, updateAndRecord, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(movingSprites, updateAndSubmit, true)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
