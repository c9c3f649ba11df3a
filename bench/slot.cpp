// The slot rules on one core, with each location's shipped list: paylines on random fields, and whole spins.

#include <benchmark/benchmark.h>

#include <random>

#include "engine/app/Clock.h"
#include "tools/odds/Odds.h"

namespace {

/// Too many for the branch predictor to learn.
constexpr int kFields = 1 << 15;

// Locations count from 1 in the benchmark's argument and from 0 in the lists, so argument 1 reads
// list 0.
SimulatedMachine machineOf(const benchmark::State& state) {
    const int location = static_cast<int>(state.range(0)) - 1;
    return {location, readLocationList(shippedListsFolder(), location), 1};
}

void lineEvaluations(benchmark::State& state) {
    SimulatedMachine machine = machineOf(state);
    std::mt19937 pauses(1);
    std::vector<SymbolField> fields(kFields);
    for (SymbolField& field : fields) {
        // The first advance takes the clock off system time, and from then on only these steps
        // move it. Each is a 32-bit number of nanoseconds, at most about 4.29 seconds, so the
        // fields are generated at scattered times.
        engine::clock().advanceNanoseconds(static_cast<std::int64_t>(pauses()));
        machine.generateGameField(field);
    }

    bet_hand& hand = *machine.betHand;
    const PayoutTable& payouts = *machine.distribution->payouts();
    std::size_t next = 0;
    for (auto _ : state) {
        int jokerShare = 0;
        hand.clear_wins();
        // The index wraps round the fields made before the loop, so generating them is not timed.
        benchmark::DoNotOptimize(hand.evaluate_finished_bet(fields[next++ % kFields], payouts, jokerShare));
    }
    // An item is one payline, not one call.
    state.SetItemsProcessed(state.iterations() * hand.number_of_played_lines());
}

void wholeSpins(benchmark::State& state) {
    SimulatedMachine machine = machineOf(state);
    for (auto _ : state) benchmark::DoNotOptimize(machine.spin());
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(lineEvaluations)->ArgName("location")->DenseRange(1, kLocationCount);
BENCHMARK(wholeSpins)->ArgName("location")->DenseRange(1, kLocationCount);

}  // namespace
