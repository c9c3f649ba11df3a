#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory: RGBA, straight alpha, top row first.
struct Image {
    /// Red, green, blue and alpha, a byte each, row by row from the top left.
    static constexpr int kBytesPerPixel = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    /// Pixels to one unit of layout. A file may state it, as "Scale=1.5;", in a comment at its very start.
    float scale = 1;

    /// Reads a PNG or a JPEG, told apart by content. Nothing when the bytes are neither, damaged or absurdly large.
    static std::optional<Image> decode(std::string_view bytes);
    /// Only the size that the file's header states; the pixels stay empty.
    static std::optional<Image> decodeHeader(std::string_view bytes);

    /// No more than `side` pixels either way, keeping the proportions; each pixel is the average of those it covers.
    /// A picture that fits already stays as it is.
    [[nodiscard]] Image shrunk(int side) const;

    /// The bytes of a PNG file; empty when it cannot be made. Safe on any thread.
    [[nodiscard]] std::string encodePng() const;
    /// Writes a PNG, whole or not at all.
    [[nodiscard]] bool savePng(const std::string& path) const;

    /// For a worker thread that is about to end: frees what the decoders keep for each thread, such as the message of
    /// a failed decode, which nothing else frees on a thread that SDL did not start. Never on the main thread.
    static void forgetThreadState();
};

}  // namespace engine
