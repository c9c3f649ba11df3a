#include "server/content/ProfilePicture.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace server {

namespace {

constexpr int kSide = 160;

using Colour = std::array<float, 3>;

constexpr Colour kInk = {58, 32, 24};
constexpr Colour kWhite = {255, 255, 255};
constexpr Colour kBlush = {255, 110, 110};
constexpr std::array<Colour, 6> kBright = {
    {{38, 166, 230}, {255, 120, 70}, {70, 190, 100}, {170, 100, 230}, {250, 90, 150}, {255, 190, 40}}};
constexpr std::array<Colour, 4> kSkins = {{{255, 214, 178}, {236, 180, 132}, {196, 134, 88}, {148, 96, 62}}};
constexpr std::array<Colour, 5> kHair = {{{44, 32, 34}, {104, 62, 34}, {236, 186, 74}, {190, 80, 40}, {70, 60, 120}}};

struct Looks {
    Colour background;
    Colour shirt;
    Colour skin;
    Colour hair;
    bool longHair;
};

uLong checksum(std::string_view bytes) {
    return crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
}

Looks looksOf(std::string_view id) {
    uLong genes = checksum(id);
    const auto pick = [&genes](size_t choices) { return std::exchange(genes, genes / choices) % choices; };
    const size_t background = pick(kBright.size());
    const size_t shirt = (background + 1 + pick(kBright.size() - 1)) % kBright.size();
    return {kBright[background], kBright[shirt], kSkins[pick(kSkins.size())], kHair[pick(kHair.size())], pick(2) == 0};
}

Colour mix(const Colour& from, const Colour& to, float share) {
    return {std::lerp(from[0], to[0], share), std::lerp(from[1], to[1], share), std::lerp(from[2], to[2], share)};
}

/// The colour at a point of the unit square, y downwards, painted from back to front.
Colour colourAt(const Looks& looks, float x, float y) {
    // How much of the pixel an ellipse covers.
    const auto oval = [&](float centreX, float centreY, float radiusX, float radiusY) {
        const float outside = std::hypot((x - centreX) / radiusX, (y - centreY) / radiusY) - 1;
        return std::clamp(0.5f - outside * std::min(radiusX, radiusY) * kSide, 0.f, 1.f);
    };
    const auto pair = [&](float offset, float centreY, float radiusX, float radiusY) {
        return oval(0.5f - offset, centreY, radiusX, radiusY) + oval(0.5f + offset, centreY, radiusX, radiusY);
    };
    Colour colour = mix(looks.background, kWhite, 0.55f * (1 - y));
    const auto paint = [&](const Colour& with, float cover) { colour = mix(colour, with, cover); };

    paint(looks.hair, looks.longHair ? oval(0.5f, 0.52f, 0.36f, 0.43f) : oval(0.5f, 0.38f, 0.31f, 0.29f));
    paint(mix(looks.shirt, kInk, 0.15f), oval(0.5f, 1.06f, 0.42f, 0.26f));
    paint(mix(looks.skin, kInk, 0.15f), oval(0.5f, 0.78f, 0.1f, 0.11f));
    paint(mix(looks.skin, kInk, 0.08f), pair(0.27f, 0.52f, 0.05f, 0.06f));
    paint(mix(looks.skin, kWhite, 0.3f * (0.8f - y)), oval(0.5f, 0.49f, 0.27f, 0.3f));
    paint(looks.hair, std::max(oval(0.43f, 0.26f, 0.21f, 0.12f), oval(0.65f, 0.28f, 0.12f, 0.1f)));
    paint(kBlush, 0.3f * pair(0.17f, 0.59f, 0.055f, 0.04f));
    paint(kInk, pair(0.105f, 0.49f, 0.034f, 0.045f));
    paint(kWhite, oval(0.405f, 0.475f, 0.012f, 0.012f) + oval(0.615f, 0.475f, 0.012f, 0.012f));
    const float mouth = oval(0.5f, 0.61f, 0.1f, 0.095f) * (1 - oval(0.5f, 0.53f, 0.22f, 0.1f));
    paint(kInk, mouth);
    paint(kWhite, mouth * oval(0.5f, 0.615f, 0.085f, 0.045f));
    return colour;
}

std::string bigEndian(uLong value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string pngChunk(const std::string& type, const std::string& data) {
    return bigEndian(data.size()) + type + data + bigEndian(checksum(type + data));
}

/// `rows` holds each row as a filter byte and its RGB pixels.
std::string pngFile(const std::string& rows) {
    uLongf size = compressBound(rows.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()), rows.size());
    packed.resize(size);

    const std::string eightBitRgb = {8, 2, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", bigEndian(kSide) + bigEndian(kSide) + eightBitRgb) +
           pngChunk("IDAT", packed) + pngChunk("IEND", "");
}

}  // namespace

std::string profilePicture(std::string_view id) {
    constexpr char kNoFilter = 0;
    const Looks looks = looksOf(id);
    std::string rows;
    for (int y = 0; y < kSide; ++y) {
        rows += kNoFilter;
        for (int x = 0; x < kSide; ++x) {
            for (const float channel : colourAt(looks, (x + 0.5f) / kSide, (y + 0.5f) / kSide)) {
                rows += static_cast<char>(static_cast<std::uint8_t>(std::clamp(channel, 0.f, 255.f)));
            }
        }
    }
    return pngFile(rows);
}

}  // namespace server
