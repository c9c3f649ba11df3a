/*
 * Reads the options, measures the chosen locations one after another and prints the collected
 * report as JSON or as Markdown tables. Nothing is printed to standard output until every location
 * is done, so a failure leaves no partial report there. Locations are counted from 1 in the
 * options and the report, and from 0 in the calls between.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <vector>

#include "Odds.h"

namespace {

// The return and the hit rate stay fractions here, where the tables show percentages. Doubled
// braces in the format stand for single ones in the output.
void printJson(const std::vector<Odds>& report) {
    std::vector<std::string> objects;
    for (const Odds& odds : report) {
        objects.push_back(fmt::format(
            R"(  {{"location": {}, "rtp": {:.5f}, "hitRate": {:.5f}, "sigma": {:.3f}, "freeSpinsEvery": {:.1f}, )"
            R"("bonusEvery": {:.1f}, "jackpotEvery": {:.1f}, "spinsPerSecond": {:.0f}}})",
            odds.location, odds.returned.credited, odds.hitRate, odds.sigma, odds.freeSpinsEvery, odds.bonusEvery,
            odds.jackpotEvery, odds.spinsPerSecond));
    }
    // The separator goes between objects only, so the last one has no trailing comma.
    fmt::print("[\n{}\n]\n", fmt::join(objects, ",\n"));
}

/// In Markdown, as docs/odds.md holds them.
void printTables(const std::vector<Odds>& report) {
    fmt::print(
        "| location | return % | hit rate % | sigma | top win | free spins every | bonus every | jackpot every |\n");
    fmt::print(
        "|---------:|---------:|-----------:|------:|--------:|-----------------:|------------:|--------------:|\n");
    for (const Odds& odds : report) {
        // A return of 0.9512 for each credit bet prints as 95.12.
        fmt::print("| {:8} | {:8.2f} | {:10.1f} | {:5.2f} | {:7.0f} | {:16.0f} | {:11.0f} | {:13.0f} |\n",
                   odds.location, 100 * odds.returned.credited, 100 * odds.hitRate, odds.sigma, odds.topWin,
                   odds.freeSpinsEvery, odds.bonusEvery, odds.jackpotEvery);
    }
    fmt::print("\n| location | lines % | money pot % | free spins % | bonus game % | jackpot % |\n");
    fmt::print("|---------:|--------:|------------:|-------------:|-------------:|----------:|\n");
    // The second table splits the return by source, each again as a percentage of the money bet.
    for (const Odds& odds : report) {
        const SpinPayout& from = odds.returned;
        fmt::print("| {:8} | {:7.2f} | {:11.2f} | {:12.2f} | {:12.2f} | {:9.2f} |\n", odds.location, 100 * from.lines,
                   100 * from.moneyPot, 100 * from.freeSpins, 100 * from.bonus, 100 * from.jackpot);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::int64_t spins = 1'000'000;
    std::uint32_t seed = 1;
    bool json = false;
    std::string lists = shippedListsFolder();
    // The default plays them all; values given with `--location` replace this list and do not add
    // to it.
    std::vector<int> locations{1, 2, 3, 4, 5, 6, 7, 8};

    CLI::App app("Plays whole spins through the game's own rules, at 16 lines and a bet of 100, and reports the odds.");
    // The lower bound keeps `measureOdds` from dividing by zero spins.
    app.add_option("--spins", spins, "Spins at each location")
        ->check(CLI::Range(std::int64_t{1}, std::int64_t{1'000'000'000}))
        ->capture_default_str();
    app.add_option("--seed", seed, "The same seed plays the same spins")->capture_default_str();
    app.add_flag("--json", json, "Print a JSON list instead of tables");
    // The range check applies to each value given.
    app.add_option("--location", locations, "Play only these locations")->check(CLI::Range(1, kLocationCount));
    app.add_option("--lists", lists, "A folder with other lists, 1.plist to 8.plist")->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    std::vector<Odds> report;
    for (const int location : locations) {
        // Caught inside the loop so that the message can name the location that failed.
        try {
            // The list is read afresh and a new machine built for each location, so the order of
            // the locations does not carry over through the machine. `measureOdds` adds the 1 back
            // for the report.
            report.push_back(measureOdds(location - 1, readLocationList(lists, location - 1), spins, seed));
        } catch (const std::exception& error) {
            fmt::print(stderr, "zarnova-odds: location {}: {}\n", location, error.what());
            return 1;
        }
    }
    json ? printJson(report) : printTables(report);
}
