// The entry points that libFuzzer calls.

#include <cstdint>

#include "engine/app/Log.h"
#include "tests/fuzz/Mutator.h"
#include "tests/fuzz/Target.h"

#pragma GCC visibility push(default)
extern "C" {

std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t capacity);

int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    engine::setLogLevel(engine::LogLevel::Error);
    fuzz::tryInput({data, size});
    return 0;
}

/// libFuzzer's own changes try the parsers, and ours what lies behind them.
std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t capacity, unsigned seed) {
    if (seed % 4 == 0 || size == 0) return LLVMFuzzerMutate(data, size, capacity);
    return fuzz::mutate({data, size}, seed).copy(data, capacity);
}
}
#pragma GCC visibility pop
