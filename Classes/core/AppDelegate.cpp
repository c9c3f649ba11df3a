/*
 * Sets up the screen metrics, the font folder and the start time before the first scene is made,
 * and halts animation while the game is in the background.
 */
#include "core/AppDelegate.h"

#include "core/LoadingScene.h"
#include "core/Screen.h"
#include "engine/app/Clock.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/store/Store.h"

bool AppDelegate::applicationDidFinishLaunching() {
    computeScreenMetrics(engine::director().winSize());
    engine::files().addResourceFolder("fonts");
    // This is the moment of launch, not a duration.
    engine::store().setInt("play_time", engine::clock().seconds());
    engine::director().replaceScene(LoadingScene::scene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::director().stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::director().startAnimation();
}
