#pragma once

#include <functional>
#include <string>

#include "core/Sound.h"

namespace engine {
class Node;
}

// Sound as the game plays it: everything here honours the player's two switches.

extern bool sfxOff;
extern bool musicOff;
/// Where the store keeps the two.
inline constexpr const char* kSfxOffKey = "SfxOff";
inline constexpr const char* kMusicOffKey = "MusicOff";

/// What the background music is for. A screen skips the change to music that already plays.
enum class Music : int {
    None = 0,
    BonusGame = 1,
    LuckyChallenge = 2,
    FreeSpins = 3,
    Main = 5,
    Payouts = 6,
    Shop = 8,
    BigPayouts = 9,
    Map = 10,
};

extern Music currentMusic;
extern float musicVolume;  ///< Below 1 only during a fade.

/// Plays an effect once, unless effects are off.
void playEffect(Sound sound);
void playEffect(const std::string& file);
/// The same for a sound of which each location has its own.
void playLocationEffect(Sound sound);

/// Starts an effect that repeats until `stopEffect` is given the returned handle. Silent when effects are off.
int loopEffect(Sound sound);
void stopEffect(int handle);
void stopAllEffects();

/// Replaces the background music with this file, looping, unless music is off.
void playMusic(const std::string& file);
void stopMusic();

/// Fades the music out over two seconds, on a timer of `screen`. Then it is stopped, the volume is back at full and
/// `whenSilent` may start the next piece. A fade that this screen is already running simply goes on.
void fadeMusicOut(engine::Node& screen, std::function<void()> whenSilent);
