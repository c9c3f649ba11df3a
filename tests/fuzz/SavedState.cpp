// The input is the text of a stored game.

#include "core/SavedState.h"

#include "engine/files/PropertyList.h"
#include "engine/store/Store.h"
#include "tests/fuzz/Script.h"
#include "tests/fuzz/Target.h"
#include "tools/odds/SimulatedMachine.h"

namespace {

constexpr int kSpins = 10;

constexpr const char* kVisit = R"(
start
wait 4
monkey 3 1
enter 0 0
until GameControllerView
wait 2
press spin_01.png
wait 5
monkey 10 2
)";

}  // namespace

void fuzz::tryInput(const std::string& input) {
    prepareRules();
    // Parsed once and kept for all later inputs. The first call needs prepareRules() before it,
    // which says where the files are.
    static const engine::ValueMap list = engine::parsePropertyList(shippedList()).asMap();
    SimulatedMachine machine(0, list, 1);

    engine::store().setString("lastDictionary", input);
    loadLastDictionary();
    requireSoundCredits();
    for (int spin = 0; spin < kSpins; ++spin) machine.spin();
    // The check above also saved and restored the game, so the spins in between started from a
    // state that had been through both.
    requireSoundCredits();

    // The save line comes before the script's "start", so the game finds the text when it
    // launches.
    if (deservesScreens(input)) playScript("save " + asOneLine(input) + kVisit);
}
