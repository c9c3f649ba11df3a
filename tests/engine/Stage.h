#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/app/Runtime.h"
#include "tests/support/TempFolder.h"

/// An off-screen engine with an empty scene running in a small window.
class Stage : public testing::Test {
protected:
    static constexpr int kSide = 100;

    Stage() {
        engine::director().replaceScene(scene);
        tick();
    }

    void tick(int times = 1) {
        while (times-- > 0) runtime.tick();
    }

    /// A picture of one colour.
    static engine::Image plain(int width, int height, std::array<std::uint8_t, 4> rgba) {
        engine::Image image{width, height, {}};
        for (int pixel = 0; pixel < width * height; ++pixel)
            image.pixels.insert(image.pixels.end(), rgba.begin(), rgba.end());
        return image;
    }

    /// Paints the pixels for which `where(x, y)` holds, counted from the top left.
    static void paintWhere(engine::Image& image, std::array<std::uint8_t, 4> rgba,
                           const std::function<bool(int, int)>& where) {
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (where(x, y)) std::ranges::copy(rgba, &image.pixels[(y * image.width + x) * 4ul]);
            }
        }
    }

    TempFolder assets;
    TempFolder data;
    engine::Runtime runtime{{assets.path(), data.path(), "test", {kSide, kSide}, engine::Window::Mode::Offscreen}};
    engine::ScenePtr scene = engine::Scene::create();
};
