// The input is a location's distribution list, as the server hands it out.

#include "engine/files/PropertyList.h"
#include "tests/fuzz/Script.h"
#include "tests/fuzz/Target.h"
#include "tools/odds/SimulatedMachine.h"

namespace {

constexpr int kSpins = 30;

// The literal opens with a line break, which ends the "list" line that tryInput puts in front of
// it.
constexpr const char* kVisit = R"(
start
state {"gameCount":50,"credits":100000}
enter 0 0
until GameControllerView
wait 2
press spin_01.png
wait 8
monkey 20 1
)";

bool loads(const engine::ValueMap& list) {
    velmor_distribution distribution;
    distribution.load_from_dictionary(list);
    return distribution.is_loaded();
}

}  // namespace

void fuzz::tryInput(const std::string& input) {
    prepareRules();
    if (const engine::ValueMap list = engine::parsePropertyList(input).asMap(); loads(list)) {
        // The length of the input chooses the location, so two lists that differ by one byte in
        // length are tried at neighbouring locations.
        SimulatedMachine machine(static_cast<int>(input.size() % kLocationCount), list, 1);
        for (int spin = 0; spin < kSpins; ++spin) require(machine.spin().credited >= 0, "a spin costs only its bet");
        requireSoundCredits();
    }
    // This stands outside the check above, so a list that does not load can still reach the game
    // through the server's answer.
    if (deservesScreens(input)) playScript("list " + asOneLine(input) + kVisit);
}
