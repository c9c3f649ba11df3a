/*
 * Finds what some nodes draw by comparing a picture with them and one without. The constructor
 * takes both, and the measurements then work on these copies alone. Areas and boxes count upwards
 * from the bottom of the window but picture rows count from the top, so pixelsWithin() flips the
 * rows and boxWithin() flips them back.
 */
#include "tests/support/Ink.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace engine;

namespace {

/// Smaller changes in every channel are the rounding of blends, not ink.
constexpr int kLeastChange = 12;

// Takes a copy because nth_element reorders it. An even number of values gives the upper of the
// middle two: 1, 2, 3, 4 yields 3.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

}  // namespace

// The first picture is the frame already drawn, so changes made to the nodes since then are not in
// it.
Ink::Ink(drive::Driver& game, const std::vector<Node*>& nodes) : shown(game.picture()) {
    std::vector<bool> wereVisible;
    for (Node* node : nodes) {
        // Nodes that were hidden before must stay so afterwards. List each node once: a second
        // entry would remember it as hidden and leave it that way.
        wereVisible.push_back(node->isVisible());
        node->setVisible(false);
    }
    game.recordFrame();
    hidden = game.picture();
    for (std::size_t index = 0; index < nodes.size(); ++index) nodes[index]->setVisible(wereVisible[index]);
    // Draws once more so that the game's current picture has the nodes back.
    game.recordFrame();
}

Rect Ink::wholeWindow() const {
    return {0, 0, shown.width, shown.height};
}

std::vector<Ink::Pixel> Ink::pixelsWithin(const Rect& area, bool changedOnly) const {
    // Bounds round outwards and are cut to the window: 10.4 to 12.2 takes columns 10, 11 and 12.
    const int left = std::max(0, static_cast<int>(std::floor(area.minX())));
    const int right = std::min(shown.width, static_cast<int>(std::ceil(area.maxX())));
    const int bottom = std::max(0, static_cast<int>(std::floor(area.minY())));
    const int top = std::min(shown.height, static_cast<int>(std::ceil(area.maxY())));
    std::vector<Pixel> pixels;
    for (int up = bottom; up < top; ++up) {
        const int row = shown.height - 1 - up;
        for (int column = left; column < right; ++column) {
            const std::size_t at = 4 * (static_cast<std::size_t>(row) * shown.width + column);
            // The strongest of the three colours decides, and alpha is ignored. Differences of 5,
            // 11 and 3 count as 11, just short of ink.
            int change = 0;
            for (std::size_t channel = at; channel < at + 3; ++channel)
                change = std::max(change, std::abs(shown.pixels[channel] - hidden.pixels[channel]));
            if (!changedOnly || change >= kLeastChange) pixels.push_back({column, row});
        }
    }
    return pixels;
}

Rect Ink::boxWithin(const Rect& area) const {
    const std::vector<Pixel> pixels = pixelsWithin(area, true);
    if (pixels.empty()) return {};
    const auto [left, right] = std::ranges::minmax(pixels, {}, &Pixel::column);
    const auto [top, bottom] = std::ranges::minmax(pixels, {}, &Pixel::row);
    // Both end pixels belong to the box, hence the + 1. In a window 720 high, rows 100 to 109 give
    // a bottom of 610 and a height of 10.
    return {left.column, shown.height - 1 - bottom.row, right.column - left.column + 1, bottom.row - top.row + 1};
}

double Ink::luminance(const Image& image, Pixel pixel) {
    // Undoes the sRGB curve, because the weights below apply to linear light. They add up to 1, so
    // white gives 1.
    const auto linear = [](std::uint8_t value) {
        const double share = value / 255.0;
        return share <= 0.04045 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
    };
    const std::size_t at = 4 * (static_cast<std::size_t>(pixel.row) * image.width + pixel.column);
    return 0.2126 * linear(image.pixels[at]) + 0.7152 * linear(image.pixels[at + 1]) +
           0.0722 * linear(image.pixels[at + 2]);
}

double Ink::medianLuminanceWithin(const Rect& area) const {
    std::vector<double> values;
    for (const Pixel pixel : pixelsWithin(area, true)) values.push_back(luminance(shown, pixel));
    return median(std::move(values));
}

double Ink::backgroundLuminanceWithin(const Rect& area) const {
    std::vector<double> values;
    for (const Pixel pixel : pixelsWithin(area, false)) values.push_back(luminance(hidden, pixel));
    return median(std::move(values));
}

double Ink::contrast(double one, double other) {
    // The order of the two does not matter. The 0.05 keeps black from dividing by zero and makes
    // white on black 1.05 / 0.05 = 21.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}
