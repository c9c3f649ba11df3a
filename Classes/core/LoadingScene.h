#pragma once

#include "engine/scene/Layer.h"

/// The first scene. Making it does all the start-up work: settings, shared pictures, the configuration and the saved
/// game. It then shows the logo for a moment and gives way to the intro.
class LoadingScene : public engine::Layer {
public:
    static engine::ScenePtr scene();
    static std::shared_ptr<LoadingScene> create();
    bool init();

private:
    void buildScreen();
    static void rotateLoading();
};

/// A dark screen that decides where the player goes: to the calendar while a daily bonus is ready, else to the map.
class IntroLayer : public engine::Layer {
public:
    static engine::ScenePtr scene();
    bool init();

protected:
    void onEnter() override { getDailyBonus(); }

private:
    static void getDailyBonus();
};
