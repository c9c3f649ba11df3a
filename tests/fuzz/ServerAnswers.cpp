// The input is a script: what the server answers, and the taps that lead to the screens that ask.

#include "tests/fuzz/Script.h"
#include "tests/fuzz/Target.h"

void fuzz::tryInput(const std::string& input) {
    playScript(input);
}
