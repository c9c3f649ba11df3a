/*
 * Turns the bytes of PNG and JPEG files into RGBA pixels and back into PNG, and makes smaller
 * copies. Decoding reads the header by hand first, which settles format, size and scale before
 * SDL_image allocates anything; the decoded surface must then agree with that size. Reads past the
 * end of the bytes give zero, which the header checks turn into a refusal. Failure is reported by
 * an empty result, not by an exception of its own.
 */
#include "engine/draw/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#include "engine/files/Files.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::uint32_t kMaxSide = 8192;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8\xff";

// The bytes 0x01 0x40 give 320. Zero past the end needs no check by callers: `sized` refuses it as
// a side, and the walk in `jpegHeader` stops on it.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    if (at + length > bytes.size()) return 0;
    for (const char byte : bytes.substr(at, length)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::optional<Image> sized(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    return Image{static_cast<int>(width), static_cast<int>(height), {}};
}

/// Reads a remark such as "Scale=1.5;" from the first bytes of a file.
float statedScale(std::string_view bytes) {
    constexpr std::string_view kLabel = "Scale=";
    constexpr std::size_t kSearchedBytes = 80;
    const std::string_view start = bytes.substr(0, kSearchedBytes);
    const std::size_t at = start.find(kLabel);
    float scale = 1;
    // Leaves `scale` at 1 when no number follows the label. The check below also turns away zero,
    // negatives, infinity and NaN.
    if (at != std::string_view::npos) std::from_chars(start.begin() + at + kLabel.size(), start.end(), scale);
    return std::isnormal(scale) && scale > 0 ? scale : 1;
}

/// Walks the segments up to the first start-of-frame marker: baseline, extended or progressive.
std::optional<Image> jpegHeader(std::string_view bytes) {
    // A segment's length counts its own two bytes but not the two of the marker, hence the added
    // 2.
    for (std::size_t at = 2; bigEndian(bytes, at, 1) == 0xff; at += 2 + bigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = bigEndian(bytes, at + 1, 1);
        // After marker and length comes one byte of precision, then the height before the width.
        if (marker >= 0xc0 && marker <= 0xc2) return sized(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
    }
    return std::nullopt;
}

}  // namespace

std::optional<Image> Image::decodeHeader(std::string_view bytes) {
    std::optional<Image> header;
    // The signature takes 8 bytes and the first chunk's length and name 8 more, so the width
    // starts at 16.
    if (bytes.starts_with(kPngSignature)) header = sized(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    if (bytes.starts_with(kJpegSignature)) header = jpegHeader(bytes);
    if (header) header->scale = statedScale(bytes);
    return header;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    std::optional<Image> image = decodeHeader(bytes);
    if (!image) return std::nullopt;
    // The decoders start themselves on first use, which is not safe from several threads.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    // The final 1 has SDL_image close the stream, whether or not decoding works.
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface || surface->w != image->width || surface->h != image->height) return std::nullopt;
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    // At four bytes a pixel the rows carry no padding, so this is exactly width * height * 4
    // bytes.
    image->pixels.assign(pixels, pixels + static_cast<std::size_t>(surface->pitch) * surface->h);
    return image;
}

void Image::forgetThreadState() {
    SDL_TLSCleanup();
}

Image Image::shrunk(int side) const {
    if (side <= 0 || (width <= side && height <= side) || pixels.empty()) return *this;
    const double ratio = static_cast<double>(side) / std::max(width, height);
    // A 400 by 100 picture with `side` 100 becomes 100 by 25. The floor of one pixel keeps very
    // thin pictures from vanishing.
    Image small{std::max(1, static_cast<int>(width * ratio)), std::max(1, static_cast<int>(height * ratio)), {}, scale};
    small.pixels.resize(static_cast<std::size_t>(small.width) * small.height * kBytesPerPixel);
    // Colours are weighed by their alpha, so that clear pixels lend no colour to their neighbours.
    const auto span = [](int to, int from, int at) { return std::pair(at * from / to, (at + 1) * from / to); };
    for (int y = 0; y < small.height; ++y) {
        // Neighbouring spans meet without gap or overlap: 10 rows into 3 are split 0-3, 3-6 and
        // 6-10. None is empty, as the result is never larger than the source.
        const auto [top, bottom] = span(small.height, height, y);
        for (int x = 0; x < small.width; ++x) {
            const auto [left, right] = span(small.width, width, x);
            std::uint64_t sums[4] = {};
            for (int row = top; row < bottom; ++row) {
                const std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(row) * width + left) * kBytesPerPixel];
                for (int column = left; column < right; ++column, pixel += kBytesPerPixel) {
                    for (int channel = 0; channel < 3; ++channel) sums[channel] += pixel[channel] * pixel[3];
                    sums[3] += pixel[3];
                }
            }
            const std::uint64_t count = static_cast<std::uint64_t>(bottom - top) * (right - left);
            std::uint8_t* out = &small.pixels[(static_cast<std::size_t>(y) * small.width + x) * kBytesPerPixel];
            for (int channel = 0; channel < 3; ++channel) {
                // An opaque red of 200 beside a clear pixel stays 200, while the alpha below
                // becomes (255 + 1) / 2 = 128. Where all are clear, the zero guards the division.
                out[channel] = static_cast<std::uint8_t>(sums[3] ? (sums[channel] + sums[3] / 2) / sums[3] : 0);
            }
            out[3] = static_cast<std::uint8_t>((sums[3] + count / 2) / count);
        }
    }
    return small;
}

std::string Image::encodePng() const {
    if (pixels.empty()) return {};
    // The surface borrows `pixels` without copying them, so they must outlive it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                             32, width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // Room for pixels that do not compress at all, with the format's own bytes.
    std::string encoded(pixels.size() * 2 + 4096, '\0');
    SDL_RWops* stream = SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size()));
    // The 0 leaves the stream open, since its position is read next to learn how many bytes were
    // written.
    const bool saved = surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    encoded.resize(saved ? static_cast<std::size_t>(SDL_RWtell(stream)) : 0);
    SDL_RWclose(stream);
    return encoded;
}

bool Image::savePng(const std::string& path) const {
    const std::string encoded = encodePng();
    return !encoded.empty() && files().write(path, encoded);
}

}  // namespace engine
