/*
 * Checks that the game's state survives a save and a new start. The state lives in globals, is
 * built into a dictionary and goes to the store under "lastDictionary"; the fixture's relaunch
 * clears the globals and reads everything back. Other tests feed in hand-written or damaged data
 * to see what restoring accepts, and one loads a small configuration file.
 */
#include "core/SavedState.h"

#include <gmock/gmock.h>

#include "core/GameConfig.h"
#include "core/Globals.h"
#include "core/JSONConverter.h"
#include "core/QSUserDefaults.h"
#include "engine/files/Files.h"
#include "engine/store/Store.h"
#include "tests/support/TempFolder.h"

using engine::Value;
using engine::ValueMap;
using testing::ElementsAre;

namespace {

class SavedState : public testing::Test {
protected:
    SavedState() {
        // The store is closed before the folders change, so that each test starts with its own
        // empty one. The temporary folder is a member and thus exists before this body runs.
        engine::store().close();
        engine::files().configure(ZARNOVA_ASSET_DIR, folder.path().string());
        relaunch();
    }

    // The store stays open here, since it is what carries the state over. Clearing the globals
    // first means that a value found afterwards came from the configuration or the store, not from
    // memory.
    static void relaunch() {
        resetGlobals();
        reloadGameConfig();
        loadLastDictionary();
    }

    TempFolder folder;
};

TEST_F(SavedState, EveryKeyComesBackAsItWasSaved) {
    ValueMap state = buildStateDictionary();
    int distinct = 1;
    // Each number gets a value of its own, from 2 upwards, so that two keys mixed up in saving or
    // restoring show as a difference.
    for (auto& [key, value] : state) {
        if (value.isNumber()) value = ++distinct;
        if (value.kind() == Value::Kind::Bool) value = true;
    }
    // These keys can't take arbitrary numbers, as they must fit a range or each other: bet 500,
    // for instance, stands at index 46 of the ladder. The long fraction shows that doubles keep
    // their full precision.
    const ValueMap constrained = JSONConverter::sharedConverter().dictionaryFrom(R"({
        "BetSet": 500, "BetNow": 500, "currentBetIndex": 46, "playingReelConfig": 3, "defaultConfig": 2,
        "stageCount": 19, "locationIndex": 0, "luckNow": 0.30000000000000004, "betStats": {"500": 7},
        "luckHistory": [{"income": 0.1, "spent": 35}], "freeSpinTriggerCount": 4, "openFeature": 2})");
    for (const auto& [key, value] : constrained) state[key] = value;
    // A key added to the state changes this count, and so does a misspelt key in the list above.
    ASSERT_EQ(state.size(), 80u);

    restoreStateFromDictionary(state);
    saveLastDictionary();
    relaunch();
    const JSONConverter& json = JSONConverter::sharedConverter();
    EXPECT_EQ(json.strFrom(buildStateDictionary()), json.strFrom(state));
    EXPECT_FALSE(needLoad);
}

TEST_F(SavedState, WhatAnOpenFeatureOwesIsHeldWithinItsBoundsAndAnOldSaveOwesNothing) {
    // The sum is held to five times the stake: 1e9 on a stake of 100 becomes 500. A negative stake
    // becomes 0, which brings its sum to 0 too, and an unknown feature number reads as None.
    const struct {
        const char* saved;
        double gambleStake, gambleSumm, freeSpinsWin;
        OpenFeature open;
    } cases[] = {
        {R"({"z_value": 5})", 0, 0, 0, OpenFeature::None},
        {R"({"gambleStake": 100, "gambleSumm": 300, "openFeature": 2, "freeSpinsWin": 40})", 100, 300, 40,
         OpenFeature::FreeSpins},
        {R"({"gambleStake": 100, "gambleSumm": 1e9, "openFeature": 9})", 100, 500, 0, OpenFeature::None},
        {R"({"gambleStake": -100, "gambleSumm": 50, "freeSpinsWin": -3, "openFeature": -1})", 0, 0, 0,
         OpenFeature::None},
    };
    for (const auto& [saved, gambleStake, gambleSumm, freeSpinsWin, open] : cases) {
        SCOPED_TRACE(saved);
        resetGlobals();
        restoreStateFromDictionary(JSONConverter::sharedConverter().dictionaryFrom(saved));
        EXPECT_EQ(_cData->gambleStake, gambleStake);
        EXPECT_EQ(_cData->gambleSumm, gambleSumm);
        EXPECT_EQ(_cData->freeSpinsWin, freeSpinsWin);
        EXPECT_EQ(_cData->openFeature, open);
    }
}

TEST_F(SavedState, AGambleFoundOpenIsHandedBackOnceAndTheXPOfOrbsInFlightIsKept) {
    _cData->z_value = 1000;
    _cData->gambleStake = 100;
    _cData->gambleSumm = 300;
    _cData->XP = 40;
    _cData->orbXPInFlight = 25;
    saveLastDictionary();
    // The second start must find nothing open. If the credits were saved with the gamble still
    // open, it would pay again and give 1600 and a second luck record.
    for (int start = 0; start < 2; ++start) {
        relaunch();
        handBackOpenGamble();
    }
    EXPECT_EQ(_cData->z_value, 1300);
    EXPECT_EQ(_cData->XP, 65);
    EXPECT_THAT(ringBufferRecords(_cData->luckHistory), ElementsAre(LuckRecord{300, 100}));
}

TEST_F(SavedState, CreditsSurviveExactlyAndAreNotStoredAsTheyStand) {
    for (const double credits : {0.0, 1.0, 1000.0, 7919.0, 2147483649.0, 123456789012345.0}) {
        _cData->z_value = credits;
        saveLastDictionary();
        // Reads the stored number directly, before restoring turns it back into credits; even 0
        // has to differ.
        EXPECT_NE(QSUserDefaults::standardUserDefaults().objectForKey("lastDictionary")["z_value"].asDouble(), credits);
        relaunch();
        EXPECT_EQ(_cData->z_value, credits);
    }
}

TEST_F(SavedState, TheLevelUnlocksLocationsAndMissingCreditsStayTheNewPlayers) {
    restoreStateFromDictionary({{"stageCount", 45}});
    EXPECT_THAT(_cData->locationsUnlocked, ElementsAre(true, true, true, false, false, false, false, false));
    // The 1000 comes from the fixture's relaunch, which found no save; a dictionary without
    // credits must leave it alone.
    EXPECT_EQ(_cData->z_value, 1000);
}

TEST_F(SavedState, AnUnreadableSaveIsKeptBesideTheNewOne) {
    // The text lacks its closing braces, so it can't be parsed. The next save would overwrite it,
    // hence the copy under a second key.
    engine::store().setString("lastDictionary", R"({"object": {"z_value": 99)");
    relaunch();
    saveLastDictionary();
    EXPECT_THAT(engine::store().getString("lastDictionary.unreadable"), testing::EndsWith("99"));
}

TEST_F(SavedState, TheConfigurationSkipsEmptyRowsAndIgnoresWhatDoesNotFit) {
    // The empty row takes no index, so the second lands at 0. There 3.7 is cut to 3, the text "4"
    // is read as a number, -2 becomes 0, true becomes 1 and the sixth value is dropped.
    std::string rows =
        "<array/><array><real>3.7</real><string>4</string><integer>-2</integer><true/><integer>5</integer><integer>6</"
        "integer></array>";
    // These make more rows than one configuration holds; the surplus must not run on into the
    // next.
    for (int extra = 0; extra < 20; ++extra) rows += "<array><integer>9</integer></array>";
    const auto file =
        folder.write("config.plist", "<plist><dict><key>ReelConfig</key><array>" + rows + "</array></dict></plist>");
    loadGameConfig(file);
    EXPECT_THAT(_cData->ReelConfig[0][0], ElementsAre(3, 4, 0, 1, 5));
    EXPECT_THAT(_cData->ReelConfig[0][12], ElementsAre(9, 0, 0, 0, 0));
    EXPECT_EQ(_cData->ReelConfig[1], ReelCounts{});
}

}  // namespace
