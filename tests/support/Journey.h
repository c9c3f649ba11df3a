#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "tests/support/TempFolder.h"
#include "tools/drive/Driver.h"

/// The fixture of the tests that play the real game, in a data folder of their own and on a fixed clock.
/// A wait or a press that cannot succeed throws, which ends the test with a description of the screen.
/// Every journey also fails when the game has asked for an asset that is not there.
class Journey : public testing::Test {
protected:
    /// Noon on 1 March 2027.
    static constexpr std::int64_t kStartOfTime = 1'803'902'400;

    Journey();
    void TearDown() override;

    /// Made on first use from `options`; the store is open from then on, also before `start`.
    drive::Driver& game();
    /// Launches the game and waits until the loading and intro screens are over.
    void start();
    /// Closes the game as a player would, and starts it again on the same folder.
    void restart();
    void quit();

    void wait(double seconds) { game().wait(seconds); }
    void waitUntil(const std::function<bool()>& condition, double atMostSeconds = 60);
    /// Until the screen of this class has fully entered.
    void waitForScene(std::string_view scene, double atMostSeconds = 120);
    void waitForButton(std::string_view name, double atMostSeconds = 60);

    /// Waits until the button is within reach, and taps it.
    void press(std::string_view name);
    /// Waits for the message window that says this, and closes it with its OK.
    void closeMessage(std::string_view text);
    /// Where a tap would reach the topmost button of this name.
    static std::optional<engine::Vec2> findButton(std::string_view name);
    static bool hasButton(std::string_view name) { return findButton(name).has_value(); }
    /// Whether a visible label contains this text.
    static bool shows(std::string_view text);
    static double credits();
    /// Something won is not in the credits yet: a feature, a gamble, a level's or a tourney place's reward is open.
    static bool featureIsOpen();

    /// Writes the shipped location lists into `folder`, with the feature symbols made so common that features come
    /// every few spins, and together. Returns where the lists are.
    static std::filesystem::path writeListsOfFrequentFeatures(const TempFolder& folder);

    TempFolder folder;
    drive::Driver::Options options;
    bool expectsMissingAssets = false;

private:
    std::optional<drive::Driver> _driver;
};
