/*
 * Plays many spins on one simulated machine and boils their payouts down to averages. The loop
 * only adds up sums and counts; the divisions follow once it ends, and their order matters because
 * sigma uses the finished mean.
 */
#include "Odds.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>

#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"

namespace {

// Both the summing and the averaging loop walk this list, so a payout field left out of it would
// stay 0 in the report.
constexpr std::array kSources{&SpinPayout::lines, &SpinPayout::moneyPot, &SpinPayout::freeSpins,
                              &SpinPayout::bonus, &SpinPayout::jackpot,  &SpinPayout::credited};

}  // namespace

std::string shippedListsFolder() {
    return ZARNOVA_ASSET_SOURCES "/locations";
}

// Location 0 reads 1.plist. The folder is made absolute before the engine sees it, so a relative
// one counts from the working directory.
engine::ValueMap readLocationList(const std::string& folder, int location) {
    engine::files().configure(ZARNOVA_ASSET_SOURCES "/config", std::filesystem::temp_directory_path().string());
    return engine::loadPropertyList(
        (std::filesystem::absolute(folder) / fmt::format("{}.plist", location + 1)).string());
}

Odds measureOdds(int location, const engine::ValueMap& list, std::int64_t spins, std::uint32_t seed) {
    SimulatedMachine machine(location, list, seed);
    Odds odds{.location = location + 1};
    double squares = 0;
    std::int64_t hits = 0, freeSpinRounds = 0, bonusGames = 0, jackpots = 0;

    // Started after the machine is built, so loading does not count towards the speed.
    const std::clock_t started = std::clock();
    for (std::int64_t i = 0; i < spins; ++i) {
        const SpinPayout payout = machine.spin();
        for (const auto source : kSources) odds.returned.*source += payout.*source;
        const double win = payout.credited / SimulatedMachine::kBet;
        squares += win * win;
        odds.topWin = std::max(odds.topWin, win);
        hits += win > 0;
        freeSpinRounds += payout.freeSpins > 0;
        bonusGames += payout.bonus > 0;
        jackpots += payout.jackpot > 0;
    }
    // At least one tick, so that a very short run does not divide by zero.
    const double seconds = static_cast<double>(std::max<std::clock_t>(std::clock() - started, 1)) / CLOCKS_PER_SEC;

    const auto played = static_cast<double>(spins);
    // 1,000,000 spins with 4,000 bonus games give 250.
    const auto every = [&](std::int64_t count) { return count > 0 ? played / static_cast<double>(count) : 0; };
    // From credits to shares of the money bet: 200 credits over 2 spins at 100 become 1.
    for (const auto source : kSources) odds.returned.*source /= played * SimulatedMachine::kBet;
    odds.hitRate = static_cast<double>(hits) / played;
    // The mean of the squares less the square of the mean. Wins of 0 and 2 bets give 2 - 1, so a
    // sigma of 1. Rounding can push the difference just below zero when all wins are alike, hence
    // the floor.
    odds.sigma = std::sqrt(std::max(0.0, squares / played - odds.returned.credited * odds.returned.credited));
    odds.freeSpinsEvery = every(freeSpinRounds);
    odds.bonusEvery = every(bonusGames);
    odds.jackpotEvery = every(jackpots);
    odds.spinsPerSecond = played / seconds;
    return odds;
}
