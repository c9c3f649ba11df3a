// Plays through every screen with every frame drawn, and prints a table of frame times and memory. Each row includes
// the way into its screen, so its longest frame is the stall of that change. SCREENS_SIZE=WxH sets the window, which
// is 1440x810 otherwise. SCREENS_SHOTS=DIR saves a picture of each screen there instead of timing it, and counts the
// pixels in which each differs from the same frame drawn without the pictures that the renderer keeps; where they
// differ, it keeps that frame and a map of the differences too. While it shoots, pictures decode where they are first
// drawn instead of ahead on workers: how long a screen waits for its pictures then depends on nothing but the build,
// so two runs of one build save the same files, and a change meant to draw the same can be checked against them.

#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "core/GameData.h"
#include "core/SavedState.h"
#include "core/Tables.h"
#include "engine/draw/Image.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Texture.h"
#include "engine/files/Files.h"
#include "engine/store/Store.h"
#include "tests/support/HeapInUse.h"
#include "tests/support/ScreensTour.h"

namespace {

class Screens : public ScreensTour {
protected:
    Screens() {
        int width = 0;
        int height = 0;
        if (const char* size = std::getenv("SCREENS_SIZE"); size && std::sscanf(size, "%dx%d", &width, &height) == 2)
            options.settings.size = {static_cast<float>(width), static_cast<float>(height)};
    }

    static void SetUpTestSuite() {
        if (shotsFolder()) {
            fmt::print("| picture | against one drawn afresh |\n|---|---|\n");
            return;
        }
        fmt::print(
            "| screen | median ms | p99 ms | longest ms | logic ms | draw calls | window fills | CPU ms | peak MB "
            "|\n|---|--:|--:|--:|--:|--:|--:|--:|--:|\n");
    }

    static const char* shotsFolder() { return std::getenv("SCREENS_SHOTS"); }

    /// Saves the frame, and tells how it differs from the same drawn afresh.
    void look(const std::string& name) override {
        if (!shotsFolder()) return;
        const std::filesystem::path kept = std::filesystem::path(shotsFolder()) / (name + ".png");
        const std::filesystem::path fresh = std::filesystem::path(shotsFolder()) / (name + " afresh.png");
        game().shot(kept);
        engine::Renderer::setKeepsPictures(false);
        game().shot(fresh);
        engine::Renderer::setKeepsPictures(true);
        const auto read = [](const std::filesystem::path& path) {
            std::ifstream file(path, std::ios::binary);
            return engine::Image::decode(std::string(std::istreambuf_iterator<char>(file), {})).value();
        };
        const engine::Image one = read(kept);
        const engine::Image other = read(fresh);
        engine::Image differences = one;
        int differ = 0;
        int worst = 0;
        for (std::size_t at = 0; at < one.pixels.size(); at += 4) {
            int most = 0;
            for (std::size_t channel = at; channel < at + 3; ++channel)
                most = std::max(most, std::abs(one.pixels[channel] - other.pixels[channel]));
            differ += most > 0;
            worst = std::max(worst, most);
            if (most > 0) std::fill_n(&differences.pixels[at], 3, 255);
        }
        if (differ == 0) std::filesystem::remove(fresh);
        if (differ > 0) {
            EXPECT_TRUE(differences.savePng(std::filesystem::path(shotsFolder()) / (name + " differs.png")));
        }
        fmt::print("| {} | {} pixels differ, by at most {} |\n", name, differ, worst);
    }

    /// Fills are the pixels that a frame's quads cover, on average, in windows: a measure of the rasteriser's work
    /// that does not depend on the load of the machine. The processor time of a frame, on average and summed over the
    /// driver's threads, depends on it less than the time that passes.
    void row(const std::string& name, const std::function<void()>& play) override {
        int frames = 0;
        game().afterTick = [&frames] { ++frames; };
        const double filledBefore = engine::Renderer::pixelsFilled();
        const std::clock_t cpuBefore = std::clock();
        const auto [p50, p99, longest, logic, draws] = game().measure([&play] {
            // Decoding ahead holds a screen back for as long as the workers take, which the load decides.
            if (shotsFolder()) engine::Texture::setDecodesAhead(false);
            play();
        });
        const double cpu =
            1000.0 * static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC / std::max(frames, 1);
        game().afterTick = {};
        const engine::Size window = options.settings.size;
        const double fills =
            (engine::Renderer::pixelsFilled() - filledBefore) / std::max(frames, 1) / (window.width * window.height);
        // The shots and the pictures decoded in the frame that wants them make these times no measure of the game.
        if (shotsFolder()) return;
        fmt::print("| {} | {:.1f} | {:.1f} | {:.0f} | {:.2f} | {} | {:.1f} | {:.1f} | {} |\n", name, p50, p99, longest,
                   logic, draws, fills, cpu, peakResidentMegabytes());
    }

    bool looksAtMotion() const override { return shotsFolder() != nullptr; }
};

TEST_F(Screens, AroundTheMap) {
    aroundTheMap();
}

TEST_F(Screens, AtAMachine) {
    atAMachine();
}

TEST_F(Screens, InFreeSpins) {
    inFreeSpins();
}

TEST_F(Screens, AtANewLevel) {
    atANewLevel();
}

TEST_F(Screens, InATourney) {
    inATourney();
}

TEST_F(Screens, InEveryLocation) {
    inEveryLocation();
}

TEST_F(Screens, Saving) {
    if (shotsFolder()) GTEST_SKIP() << "SCREENS_SHOTS times nothing";
    constexpr int kSaves = 1000;
    sitDown(kThreeOfAKind);
    for (int record = 0; record < kLuckHistoryCapacity; ++record)
        ringBufferPush(_cData->luckHistory, {record / 3.0, 35});
    std::vector<double> times;
    for (int save = 0; save < kSaves; ++save) {
        ++_cData->z_value;
        const auto start = std::chrono::steady_clock::now();
        saveLastDictionary();
        engine::store().commit();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    fmt::print("| one save | {:.2f} | {:.2f} | {:.1f} | | | | | |\n", times[kSaves / 2], times[kSaves * 99 / 100],
               times.back());
}

}  // namespace
