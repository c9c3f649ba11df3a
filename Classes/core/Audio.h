#pragma once

#include <string>

#include "core/Sound.h"

// Sound as the game plays it: everything here honours the player's two switches.

extern bool sfxOff;
extern bool musicOff;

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

/// One frame of the two-second fade between two pieces of music. Once the old piece has faded it is stopped, the
/// volume is back at full and the result is true: time to stop the timer and start the next piece.
bool fadeMusicOut(float dt);
