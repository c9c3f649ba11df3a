#pragma once

#include <limits>

namespace engine {

/// Cuts toward zero and stops at the ends of the integer's range, where a plain cast is undefined. NaN gives 0.
template <class Integer = int>
constexpr Integer saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

}  // namespace engine
