/*
 * Does the start-up work inside LoadingScene::init, then passes the player from scene to scene.
 * Shared state is reset first, then filled from the settings and the saved game; after that, open
 * rewards are paid and the new visit is booked. A timer replaces the loading scene with the intro,
 * which chooses between the calendar and the map whenever it enters the stage.
 */
#include "core/LoadingScene.h"

#include "core/AdsManager.h"
#include "core/Audio.h"
#include "core/BonusCalendar.h"
#include "core/CommonUtiles.h"
#include "core/GameConfig.h"
#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/Preload.h"
#include "core/Promotions.h"
#include "core/QSUserDefaults.h"
#include "core/Random.h"
#include "core/SavedState.h"
#include "core/Screen.h"
#include "core/Text.h"
#include "core/Tutorial.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/store/Store.h"
#include "online/Claims.h"
#include "online/TourneyResult.h"
#include "popups/DailyBonusLayer.h"
#include "popups/LevelReward.h"
#include "world/WorldLayer.h"

using namespace engine;

namespace {

constexpr float kLogoSeconds = 2.5f;

/// True at the first call for a key, in the life of the save.
bool isFirstTime(const char* key) {
    const bool first = !store().getBool(key);
    // Asking uses up the first time: the flag is set here whatever the caller does next, and a
    // second call for the key gives false.
    store().setBool(key, true);
    return first;
}

void readSettings() {
    const QSUserDefaults& defaults = QSUserDefaults::standardUserDefaults();
    facebookId = store().getString("facebookId");
    // An earlier server's profile answer may have left a name that today's server refuses.
    facebookName = cleanName(store().getString("facebookName"));
    lastRateCount = defaults.integerForKey("askReviewSpin");
    bscr = defaults.doubleForKey("bscr");
    ksr = store().getDouble("ksr");
    jpcr = defaults.doubleForKey("jpcr");
    isRich = defaults.boolForKey("Pinocio");
    musicOff = defaults.boolForKey(kMusicOffKey);
    sfxOff = defaults.boolForKey(kSfxOffKey);
    // resetGlobals does not touch the sound state, so it is put back here.
    currentMusic = Music::None;
    musicVolume = 1;
    // The country is looked up only while none is stored.
    if (store().getString("country_code").empty()) store().setString("country_code", AdsManager::getCountrycode());
}

void startOffers() {
    loadPromos();
    resetSale();
    updateSaleTimer();
    if (isFirstTime("FL")) startWelcomeSale();
}

void startVisit() {
    const std::int64_t now = engine::clock().seconds();
    QSUserDefaults& defaults = QSUserDefaults::standardUserDefaults();
    // Adding 1.0 makes the sum a double, so a count of 2147483647 does not overflow before
    // saturatedInt narrows it.
    defaults.setInteger(saturatedInt(defaults.integerForKey("TotalVisits") + 1.0), "TotalVisits");
    defaults.setDouble(static_cast<double>(now), "LastVisit");
    store().setDouble("waitTime", 0);
    // The tourney event reports the seconds since this time, as the level-up event does with
    // `level_time` below.
    store().setInt("tourney_time", now);
    store().setInt("session_AFR", 0);
    level_time = saturatedInt(static_cast<double>(now));
    CommonUtiles::sessionStart();
}

}  // namespace

ScenePtr LoadingScene::scene() {
    return Scene::of(create());
}

std::shared_ptr<LoadingScene> LoadingScene::create() {
    return createNode<LoadingScene>();
}

bool LoadingScene::init() {
    buildScreen();
    after(kLogoSeconds, rotateLoading);

    // Must come before the settings and the saved game are read, since it wipes `facebookId`,
    // `bscr` and the game record.
    resetGlobals();
    readSettings();
    seedRandom(static_cast<std::uint32_t>(engine::clock().seconds()));
    startOffers();
    reseedRandom();
    preloadSharedArt();

    loadFieldLayout();
    reloadGameConfig();
    loadLastDictionary();
    claims::makeClaimer();
    // A game that stopped under a gamble, a level-up or a tourney's result pays what was open, once.
    handBackOpenGamble();
    payLevelReward(false);
    payPlaceRewardDue();
    BonusCalendar::advance();
    startVisit();
    if (isFirstTime("first_play")) audio().playEffect(soundFile(Sound::Welcome));
    return true;
}

void LoadingScene::buildScreen() {
    addAt(*this, Sprite::fromFile("temno_white.png", {{}, winSize}), winSize.center());
    addAt(*this, Sprite::fromFile("mark.png"), winSize.center(), fScaleN * 0.5f);
    addAt(*this, Sprite::fromFile("loading.png"), winSize.center(), fScaleN)->run(repeatForever(rotateBy(0.1f, 30)));
}

void LoadingScene::rotateLoading() {
    // Replacing, not pushing, means that no later pop can lead back to the loading scene.
    director().replaceScene(IntroLayer::scene());
}

ScenePtr IntroLayer::scene() {
    return Scene::of(createNode<IntroLayer>());
}

bool IntroLayer::init() {
    CommonUtiles::setNormalScale(*addChild(makeVeil()));
    return true;
}

void IntroLayer::getDailyBonus() {
    // A pushed calendar leaves this layer beneath it. When the calendar is popped, onEnter runs
    // this choice again, and once no day is ready the map replaces the layer. Players at `MapTour`
    // or an earlier step go to the map even if a bonus is ready.
    if (BonusCalendar::anyDayReady() && tutorStep() > TutorStep::MapTour) {
        director().pushScene(DailyBonusLayer::scene(), Transition::crossFade(0.8f));
    } else {
        director().replaceScene(WorldLayer::scene(), Transition::crossFade(1));
    }
}
