#pragma once

#include <cstdint>

namespace engine {

/// A tint that multiplies a picture. Opacity is kept apart, on the node.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kYellow{255, 255, 0};

inline constexpr int kOpaque = 255;

/// How a picture meets what is under it. Pictures are premultiplied throughout.
enum class Blend : std::uint8_t {
    Normal,    ///< covers
    Additive,  ///< lights up
    Erase,     ///< removes what is under its opaque parts: a mask
    Keep,      ///< removes what is under its transparent parts: a stencil
};

}  // namespace engine
