/*
 * Lets a test live through one or more runs of the game on the same data folder. The options
 * outlast each driver, so restart() finds the saved data again with a later clock. The helpers
 * look at the screen and advance the game through waitUntil(), which ticks until a condition holds
 * or throws with a description of what is on screen.
 */
#include "tests/support/Journey.h"

#include <fmt/core.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "core/GameData.h"
#include "engine/app/Clock.h"
#include "engine/app/Log.h"
#include "engine/scene/Director.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Json.h"

Journey::Journey() {
    options.settings.dataDir = folder.path() / "data";
    options.clock = kStartOfTime;
}

void Journey::TearDown() {
    quit();
}

drive::Driver& Journey::game() {
    // The driver is made at first use, so a test can still change the options before that, and
    // again after quit().
    if (!_driver) _driver.emplace(options);
    return *_driver;
}

void Journey::start() {
    game().start();
    waitUntil([] {
        const std::string scene = drive::runningSceneName();
        return !scene.starts_with("Loading") && !scene.starts_with("Intro") && !engine::director().isChangingScene();
    });
}

void Journey::restart() {
    quit();
    start();
}

void Journey::quit() {
    if (!_driver) return;
    if (!expectsMissingAssets) {
        EXPECT_THAT(engine::missingAssets(), testing::IsEmpty());
    }
    // The clock must be read before the driver goes. The next run starts a second after this one
    // ended, so time never runs backwards for the saved data.
    options.clock = engine::clock().seconds() + 1;
    _driver.reset();
}

std::filesystem::path Journey::writeListsOfFrequentFeatures(const TempFolder& folder) {
    // Matches the integers under the keys 10, 11 and 12. In the replacement below, "$01" is the
    // two-digit form of group 1 and 70 is the new value: "<key>11</key><integer>5" ends in 70.
    // Written as "$170", it would ask for group 17.
    const std::regex featureWeight("(<key>1[012]</key><integer>)[0-9]+");
    std::filesystem::path lists;
    for (int location = 1; location <= kLocationCount; ++location) {
        const std::string name = fmt::format("{}.plist", location);
        std::ostringstream list;
        list << std::ifstream(std::filesystem::path(ZARNOVA_ASSET_DIR) / "locations" / name).rdbuf();
        lists = folder.write("lists/" + name, std::regex_replace(list.str(), featureWeight, "$0170")).parent_path();
    }
    return lists;
}

void Journey::waitUntil(const std::function<bool()>& condition, double atMostSeconds) {
    for (int ticks = 0; !condition(); ++ticks) {
        // The limit is in game time, not real time. The condition is tested before the first tick,
        // so one that already holds costs nothing.
        if (ticks * engine::kTickSeconds > atMostSeconds) {
            throw std::runtime_error(fmt::format("waited {} s in vain at {}", atMostSeconds,
                                                 drive::printJson(drive::execute(game(), "look"))));
        }
        game().tick();
    }
}

void Journey::waitForScene(std::string_view scene, double atMostSeconds) {
    waitUntil([scene] { return drive::runningSceneName() == scene && !engine::director().isChangingScene(); },
              atMostSeconds);
}

void Journey::waitForButton(std::string_view name, double atMostSeconds) {
    try {
        waitUntil([name] { return hasButton(name); }, atMostSeconds);
    } catch (const std::runtime_error& error) {
        // Puts the button's name before the description of the screen, which the wait alone cannot
        // give.
        throw std::runtime_error(fmt::format("no button \"{}\": {}", name, error.what()));
    }
}

void Journey::press(std::string_view name) {
    waitForButton(name);
    // No tick passes between the wait and this search, so the button that ended the wait is still
    // there to be found.
    game().tap(*findButton(name));
}

void Journey::closeMessage(std::string_view text) {
    waitUntil([text] { return shows(text); });
    press("multiwindow_btn_green");
    // The window shrinks away in well under a second.
    wait(1);
    // The same text shown anywhere else also counts as staying, since shows() accepts it as part
    // of any text.
    if (shows(text)) throw std::runtime_error(fmt::format("the message \"{}\" stays", text));
}

std::optional<engine::Vec2> Journey::findButton(std::string_view name) {
    for (const drive::Look::Button& button : drive::reachableButtons()) {
        // When several reachable buttons share the name, the first one listed is taken.
        if (button.name == name) return button.at;
    }
    return std::nullopt;
}

bool Journey::shows(std::string_view text) {
    return std::ranges::any_of(drive::look().texts,
                               [text](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

double Journey::credits() {
    return _cData->z_value;
}

bool Journey::featureIsOpen() {
    // The feature stored in the game data is checked besides the current one, and a gamble stake
    // or a reward still due counts as open too.
    const bool foundAtStart = _cData->openFeature != OpenFeature::None;
    const bool rewardDue = _cData->levelRewardDue || _cData->placeRewardDue > 0;
    return foundAtStart || openFeatureNow() != OpenFeature::None || _cData->gambleStake > 0 || rewardDue;
}
