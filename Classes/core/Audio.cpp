/*
 * Sends the game's sounds to the engine's audio after checking the switches for effects and music,
 * which are global and read at each call. `currentMusic` is not changed by the functions here, so
 * keeping it right is up to the callers.
 */
#include "core/Audio.h"

#include "core/LocationAssets.h"
#include "engine/app/Clock.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"

using engine::audio;

bool sfxOff = false;
bool musicOff = false;
Music currentMusic = Music::None;
float musicVolume = 1;

void playEffect(Sound sound) {
    playEffect(soundFile(sound));
}

void playEffect(const std::string& file) {
    if (!sfxOff && !file.empty()) audio().playEffect(file);
}

void playLocationEffect(Sound sound) {
    playEffect(locationAssetPath(soundFile(sound)));
}

int loopEffect(Sound sound) {
    return static_cast<int>(sfxOff ? engine::EffectHandle::None : audio().playEffect(soundFile(sound), true));
}

void stopEffect(int handle) {
    audio().stopEffect(static_cast<engine::EffectHandle>(handle));
}

void stopAllEffects() {
    audio().stopAllEffects();
}

void playMusic(const std::string& file) {
    // With music off, a request for a new piece also silences the one that plays.
    musicOff ? stopMusic() : audio().playMusic(file);
}

void stopMusic() {
    audio().stopMusic();
}

void fadeMusicOut(engine::Node& screen, std::function<void()> whenSilent) {
    constexpr const char* kTimer = "xFadeMusicAction";
    constexpr float kFadeSeconds = 2;
    screen.schedule(kTimer, 0, [&screen, whenSilent = std::move(whenSilent)] {
        // Silence is tested before the next step down, so the music is stopped before the volume
        // returns to 1.
        const bool silent = musicVolume <= 0;
        if (silent) stopMusic();
        musicVolume = silent ? 1 : musicVolume - engine::kTickSeconds / kFadeSeconds;
        audio().setMusicVolume(musicVolume);
        if (!silent) return;
        screen.unschedule(kTimer);
        whenSilent();
    });
}
