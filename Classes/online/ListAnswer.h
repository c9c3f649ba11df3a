#pragma once

#include <algorithm>
#include <optional>

/// How many numbered entries to look for in an answer that claims `count` of them. The claim is not trusted: no list
/// of the game comes near the limit, and a wrong count must not stall a frame.
constexpr int entriesToRead(std::optional<int> count) {
    constexpr int kLongestList = 1000;
    return std::clamp(count.value_or(0), 0, kLongestList);
}
