/*
 * Builds slot machines with a fixed outcome by writing location lists in which each reel has a
 * single symbol with any weight. The constructor writes losing lists into the journey's temporary
 * folder, and `useReels` replaces them later. `openMap` prepares the stored progress, starts the
 * game and then overlays its state; `sitDown` does all of this in order and enters a machine. From
 * there `spin` and `waitForRest` play it.
 */
#include "tests/support/SlotJourney.h"

#include <fmt/core.h>

#include <fstream>

#include "core/BonusCalendar.h"
#include "core/Globals.h"
#include "core/Tutorial.h"
#include "engine/store/Store.h"
#include "slot/GameControllerView.h"

namespace {

constexpr int kRunsPastTheScript = 50;

// Nothing is escaped: `value` has to be a complete plist element already, and entries are joined
// simply by concatenation.
std::string entry(const auto& key, const std::string& value) {
    return fmt::format("<key>{}</key>{}", key, value);
}

std::string dict(const std::string& entries) {
    return "<dict>" + entries + "</dict>";
}

std::string number(double value) {
    return fmt::format("<real>{}</real>", value);
}

/// Four sets of two lines each.
std::string linePatterns() {
    constexpr const char* kSets[][2]{
        {"1-1-1-1-1", "2-2-2-2-2"}, {"3-3-3-3-3", "4-4-4-4-4"}, {"1-2-3-2-1", "4-3-2-3-4"}, {"2-3-4-3-2", "3-2-1-2-3"}};
    std::string sets;
    for (const auto& [first, second] : kSets) {
        sets += fmt::format("<array><string>{}</string><string>{}</string></array>", first, second);
    }
    return "<array>" + sets + "</array>";
}

}  // namespace

SlotJourney::SlotJourney() {
    options.lists = folder.path() / "lists";
    std::filesystem::create_directories(options.lists);
    // Gives every location a valid list even if a test opens the map without choosing reels.
    useReels(kLoss);
}

void SlotJourney::useReels(const Reels& reels) {
    std::string weights;
    // The comparison becomes a weight of 1 or 0. With `kLoss`, "reel_2" gives symbol 1 the weight
    // 1 and all others 0, so it can stop on nothing else.
    for (int reel = 0; reel < kReelCount; ++reel) {
        std::string symbols;
        for (int symbol = 0; symbol <= kPlaySymbolOrb; ++symbol)
            symbols += entry(symbol, number(symbol == reels[reel]));
        weights += entry(fmt::format("reel_{}", reel + 1), dict(symbols));
    }
    std::string payouts;
    // The orb has a weight but no payout, so this loop ends one symbol earlier than the one above.
    for (int symbol = 0; symbol < kPlaySymbolOrb; ++symbol) {
        const Pays& pays = symbol <= kPlaySymbolJoker      ? kPays
                           : symbol == kPlaySymbolFreeSpin ? kFreeSpinFactors
                                                           : kFeaturePays;
        std::string counts;
        // The counts start at 1, so `pays[0]` is never written. For `kPays` the entries 1 to 5 are
        // 0, 0, 3, 10 and 50.
        for (int count = 1; count <= kReelCount; ++count) counts += entry(count, number(pays[count]));
        payouts += entry(symbol, dict(counts));
    }
    const std::string list = entry("paylines", number(0)) + entry("multiple_wins", number(0)) +
                             entry("special symbol mode", number(2)) + entry("moneypot multiplier", number(1)) +
                             entry("bonusgames bet", "<false/>") + entry("line_patterns", linePatterns()) +
                             entry("symbols_distribution", dict(weights)) + entry("symbols_payouts", dict(payouts));
    // The files are numbered from 1, and all hold the same list. Opening one again empties it
    // first, so nothing of the former reels remains.
    for (int location = 1; location <= kLocationCount; ++location) {
        std::ofstream(options.lists / fmt::format("{}.plist", location)) << "<plist>" << dict(list) << "</plist>";
    }
}

void SlotJourney::openMap(const engine::ValueMap& state) {
    game();
    // The tutorial step and the bonus days are set ahead of `start`, so that the game finds them
    // as it comes up.
    setTutorStep(TutorStep::Done);
    // Today's bonus has been collected, so no calendar opens.
    engine::store().setInt("start_day", kStartOfTime);
    engine::store().setInt("last_day", kStartOfTime + BonusCalendar::kDaySeconds);
    start();
    game().state({{"credits", kCredits}, {"stageCount", kLevelIndex}});
    _cData->locationsUnlocked.fill(true);
    gameCount = kRunsPastTheScript;
    // Applied last, so the caller's values win: a `state` with only "credits" changes the credits
    // and keeps `kLevelIndex`.
    game().state(state);
}

void SlotJourney::sitDown(const Reels& reels, int location, int mode, const engine::ValueMap& state) {
    // The lists must be in place before the machine is entered, as a change takes effect only at
    // the next entry.
    useReels(reels);
    openMap(state);
    enterMachine(location, mode);
}

void SlotJourney::enterMachine(int location, int mode) {
    game().enter(location, mode);
    waitForScene("GameControllerView");
    wait(1);
}

void SlotJourney::spin() {
    // With automatic spinning on, the spin button goes by another name.
    press(autoSpinMode ? "auto_spin.png" : "spin_01.png");
}

void SlotJourney::waitForRest(double atMostSeconds) {
    waitUntil(isBetweenSpins, atMostSeconds);
}

void SlotJourney::spinToEnd() {
    spin();
    waitForRest();
}

GameControllerView& SlotJourney::machine() {
    GameControllerView* scene = GameControllerView::sharedGameController();
    if (!scene) throw std::runtime_error("there is no slot scene");
    return *scene;
}

double SlotJourney::bet() {
    return _cData->BetNow;
}

bool SlotJourney::showsExactly(std::string_view text) {
    // Compares whole labels, so "100" is not found in "1100".
    return std::ranges::count(drive::look().texts, text) > 0;
}
