#pragma once

#include <array>

#include "core/History.h"

/// One of the two objects of a gamble round. The numbers are those of the saved history.
enum class Side : int { Left = lrHistoryType::kLeft, Right = lrHistoryType::kRight };

inline constexpr std::array kSides{Side::Left, Side::Right};

constexpr Side opposite(Side side) {
    return side == Side::Left ? Side::Right : Side::Left;
}

/// Something that a gamble has once for each side.
template <class T>
struct BySide {
    T left{};
    T right{};

    constexpr T& operator[](Side side) { return side == Side::Left ? left : right; }
    constexpr const T& operator[](Side side) const { return side == Side::Left ? left : right; }
};
