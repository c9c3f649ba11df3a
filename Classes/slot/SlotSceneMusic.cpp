// The slot scene's music state. It starts no track of its own: each change fades out what the last screen left playing.

#include "core/Audio.h"
#include "core/GameData.h"
#include "core/Random.h"
#include "slot/GameControllerView.h"

namespace {

/// A win of this many bets gets the big payout music.
constexpr double kBigPayout = 40;

}  // namespace

void GameControllerView::xFadeMusic(Music music) {
    currentMusic = music;
    fadeMusicOut(*this, [] { currentMusic = Music::Main; });
}

void GameControllerView::fadeMusicToPayouts() {
    if (currentMusic == Music::Payouts) return;
    xFadeMusic(_cData->spinWin / _cData->BetNow < kBigPayout ? Music::Payouts : Music::BigPayouts);
}

void GameControllerView::fadeMusicToMain() {
    if (currentMusic != Music::Main) xFadeMusic(Music::Main);
}

void GameControllerView::fadeMusicToFreeSpins() {
    if (currentMusic != Music::FreeSpins) xFadeMusic(Music::FreeSpins);
}

void GameControllerView::fadeMusicToLuckChallenge() {
    if (currentMusic != Music::LuckyChallenge) xFadeMusic(Music::LuckyChallenge);
}

void GameControllerView::reFadeMainMusicIfNeededInteval() {
    if (musicOff || currentMusic != Music::Main) return;
    stopAllEffects();
    if (!sfxOff) playEffect(randomUnit() < 0.5 ? Sound::MusicStart1 : Sound::MusicStart2);
}
