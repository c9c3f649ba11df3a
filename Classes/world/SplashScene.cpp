/*
 * Shows either a plain passage back to the map or a loading screen whose bar chases progressTarget
 * while requests run. Entering a location starts the requests in init and lets update move the
 * bar; without a board, the end of the transition calls doNext instead. doNext picks the following
 * scene by mode. A failure goes through showWarningMessage, warningCallback and removeWarning,
 * which logs out and replaces the scene with the map.
 */
#include "world/SplashScene.h"

#include <utility>

#include "core/CommonUtiles.h"
#include "core/Effects.h"
#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "engine/store/Store.h"
#include "slot/GameControllerView.h"
#include "world/LoadingBoard.h"
#include "world/WorldLayer.h"

using namespace engine;

namespace {

constexpr const char* kFont = "fonts/Gold_1.fnt";
constexpr int kWarningZ = 100;
constexpr float kFull = 100;
/// The bar is a little quicker until the registration is done.
constexpr float kQuickUntil = 40;
constexpr float kQuickPercentPerSecond = 6;
constexpr float kPercentPerSecond = 5;

void fadeInAfter(Node& node, float wait, float seconds) {
    node.setOpacity(0);
    node.run(sequence(delay(wait), fadeIn(seconds)));
}

}  // namespace

ScenePtr SplashScene::scene(int mode, bool withLoading) {
    return Scene::of(createNode<SplashScene>(mode, withLoading));
}

ScenePtr SplashScene::forLocation(int location, int mode) {
    locationIndex = location;
    // Both globals must be set before scene is called, because init builds the loading board from
    // them.
    gameMode = tourneyModeFrom(mode);
    return scene(kEnterLocation, true);
}

bool SplashScene::init(int newMode, bool withLoading) {
    mode = newMode;
    gamePlayStatus = kRoomRunning;
    addChild(stretchedOverWindow(Sprite::fromFile("background.jpg")));
    if (withLoading) {
        board = addAt(*this, createNode<LoadingBoard>(locationIndex, gameMode), winSize.center(), fScaleN * 0.6f);
        // update uses board without a check, so it is scheduled only when there is one.
        scheduleUpdate();
    }
    // The highest possible order keeps the frame in front of the warning as well.
    addChild(createCornersFrame(), INT_MAX);
    if (mode == kEnterLocation) downloadLevelAssets();
    return true;
}

void SplashScene::onEnterTransitionDidFinish() {
    // The short wait leaves the finished transition behind before the scene is replaced again.
    if (!board) after(0.1f, [this] { doNext(); });
}

void SplashScene::update(float seconds) {
    // Capping the target makes the comparison with kFull below exact, even when the steps add up
    // to more than 100.
    progressTarget = std::min(progressTarget, kFull);
    if (progressTarget > board->percentage()) {
        // The pace follows the target, not the bar: toward a target of 30 an empty bar moves 6 a
        // second and arrives after 5 seconds. The last step may pass the target slightly, and the
        // bar then waits.
        const float pace = progressTarget < kQuickUntil ? kQuickPercentPerSecond : kPercentPerSecond;
        board->setPercentage(board->percentage() + seconds * pace);
    } else if (progressTarget == kFull) {
        fetch_config_from_parse(locationIndex);
    }
}

void SplashScene::doNext() {
    if (mode != kEnterLocation) return director().replaceScene(WorldLayer::scene(), Transition::fade(1));
    const std::int64_t now = engine::clock().seconds();
    level_time = saturatedInt(static_cast<double>(now));
    // The store receives the full 64-bit time, while level_time holds it limited to the range of
    // int.
    store().setInt("tourney_time", now);
    director().replaceScene(GameControllerView::scene(), Transition::fade(1));
}

void SplashScene::showWarningMessage(Warning kind) {
    // The layer pointer is not cleared afterwards, so only the first failure on this screen is
    // shown.
    if (warningLayer) return;
    warningLayer = addChild(Layer::create(), kWarningZ);
    fadeInAfter(*warningLayer->addChild(makeVeil()), 0, 0.5f);

    const SpritePtr glow = addAt(*warningLayer, Sprite::fromFrame("PopUp_01_glow_01.png"), winSize.center(), fScaleN);
    glow->setOpacity(0);
    // After fading in, the glow pulses between full opacity and 150.
    glow->run(repeatForever(sequence(fadeIn(0.8f), fadeTo(0.6f, 150))));

    const SpritePtr window =
        addAt(*warningLayer, Sprite::fromFrame("PopUp_01_window_01.png"), winSize.center(), fScaleN, 1);
    const Size size = window->contentSize();
    fadeInAfter(*window, 0, 0.8f);
    const char* message = kind == Warning::Network
                              ? "Network Connection Error!\nTry again later."
                              : "No suitable tourney\nopponents at the moment.\nPlease, try again later.";
    // The text waits 0.8 seconds, just as long as the window takes to fade in.
    fadeInAfter(*addAt(*window, Label::bitmap(kFont, message, Align::Center), size.at(0.5f, 0.6f), 0.5f), 0.8f, 0.5f);

    const auto close = [this] { warningCallback(); };
    const MenuItemPtr ok =
        addAt(*window, makeButton("PopUp_01_button_01.png", "PopUp_01_button_02.png", close), size.at(0.5f, 0.25f));
    addAt(*ok, Label::bitmap(kFont, "OK"), ok->contentSize().center(), 0.5f);
    // The window's picture paints the cross.
    addAt(*window, MenuItem::area(ok->contentSize(), close), size.at(0.9f, 0.9f))->setName("close");
    // warningCallback fades only this layer, so its opacity has to reach the nodes below it.
    warningLayer->cascadeOpacityThroughout();
}

void SplashScene::warningCallback() {
    // The OK button and the cross share this callback; a second press during the 0.8 seconds of
    // closing must not start the exit again.
    if (std::exchange(leaving, true)) return;
    warningLayer->run(sequence(fadeOut(0.5f), delay(0.3f), call([this] { removeWarning(); })));
}

void SplashScene::removeWarning() {
    warningLayer->removeFromParent();
    CommonUtiles::logOut();
    director().replaceScene(WorldLayer::scene(), Transition::fade(0.8f));
}
