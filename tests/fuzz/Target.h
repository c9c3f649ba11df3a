#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

/// What each fuzz program defines: gives one input to the code under test. It returns unless it has found a fault.
void tryInput(const std::string& input);

/// Ends the program as a crash would, unless a promise that holds for every input is kept.
inline void require(bool kept, std::string_view promise) {
    if (kept) return;
    std::fprintf(stderr, "broken promise: %.*s\n", static_cast<int>(promise.size()), promise.data());
    std::abort();
}

}  // namespace fuzz
