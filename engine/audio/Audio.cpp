/*
 * Plays effects and music through SDL_mixer, and keeps the same state when there is no device to
 * play them on. A request first passes through announce, which tells the observer and finds the
 * file, and then reaches the Device if one is open. The Device decodes each effect once, picks a
 * channel for it and remembers which handle that channel last served. Track name and volume live
 * outside the Device, so they hold without one.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/app/Log.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 48;
constexpr int kLoopForever = -1;

}  // namespace

/// The open mixer, with the effects decoded so far.
class Audio::Device {
public:
    Device() { Mix_AllocateChannels(kChannels); }

    ~Device() {
        // Playback stops before its data is freed, and the data is freed while the mixer is still
        // open. Left to the members' own destructors, it would go only after Mix_CloseAudio.
        Mix_HaltChannel(-1);
        _music.reset();
        _effects.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    EffectHandle play(const std::string& path, bool loop) {
        const Chunk& chunk = decode(path);
        if (!chunk) return EffectHandle::None;
        const int channel = spareChannel();
        Mix_PlayChannel(channel, chunk.get(), loop ? kLoopForever : 0);
        // Handles count up from 1, so a new one differs from None and a smaller one is older.
        // Taking over a channel also drops the old handle, which then stops nothing.
        _voices[channel] = {EffectHandle{++_played}, loop};
        return _voices[channel].handle;
    }

    void stop(EffectHandle effect) {
        const auto voice = std::ranges::find(_voices, effect, &Voice::handle);
        if (voice != _voices.end()) Mix_HaltChannel(static_cast<int>(voice - _voices.begin()));
    }

    void playMusic(const std::string& path, bool loop) {
        Mix_HaltMusic();
        _music.reset(path.empty() ? nullptr : Mix_LoadMUS(path.c_str()));
        if (_music) {
            // The two loop counts differ: music counts how often it plays, so 1 is once, while
            // effects count repeats, so 0 is once.
            Mix_PlayMusic(_music.get(), loop ? kLoopForever : 1);
        } else if (!path.empty()) {
            reportMissing("music", path);
        }
    }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
    struct Voice {
        EffectHandle handle = EffectHandle::None;
        bool loops = false;
    };

    /// Null for a file that is no sound.
    const Chunk& decode(const std::string& path) {
        // A file that fails to decode stays in the map as null, so it is reported on each request
        // but not read again.
        const auto [entry, isNew] = _effects.try_emplace(path, nullptr, Mix_FreeChunk);
        if (isNew) entry->second.reset(Mix_LoadWAV(path.c_str()));
        if (!entry->second) reportMissing("sound", path);
        return entry->second;
    }

    /// A silent channel, or else the oldest effect that would end by itself.
    int spareChannel() const {
        if (const int silent = Mix_GroupAvailable(-1); silent >= 0) return silent;
        // False sorts before true, so with voices 5 (looping), 7 and 9 the choice is 7. Only when
        // every channel loops is the oldest loop cut off.
        const auto oldest = std::ranges::min_element(
            _voices, {}, [](const Voice& voice) { return std::pair(voice.loops, voice.handle); });
        return static_cast<int>(oldest - _voices.begin());
    }

    std::map<std::string, Chunk> _effects;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> _music{nullptr, Mix_FreeMusic};
    std::array<Voice, kChannels> _voices;
    unsigned _played = 0;
};

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::openDevice() {
    if (_device) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        logInfo("no sound device, so the game runs silent: {}", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    _device = std::make_unique<Device>();
    // Applies a volume that was set while there was no device.
    setMusicVolume(_musicVolume);
}

void Audio::close() {
    stopMusic();
    _device.reset();
    _musicVolume = 1;
}

/// Returns the file's path; empty when it is missing.
std::string Audio::announce(std::string_view file) const {
    // The observer hears the name before the lookup, so it also learns of missing files and of
    // sounds that no device plays.
    if (_observer) _observer(std::string(file));
    std::string path = files().fullPath(file);
    if (path.empty()) reportMissing("sound", file);
    return path;
}

EffectHandle Audio::playEffect(std::string_view file, bool loop) {
    const std::string path = announce(file);
    return _device && !path.empty() ? _device->play(path, loop) : EffectHandle::None;
}

void Audio::stopEffect(EffectHandle effect) {
    // None must not get through: channels not used yet carry it too, and the search would match
    // the first of them.
    if (_device && effect != EffectHandle::None) _device->stop(effect);
}

void Audio::stopAllEffects() {
    if (_device) Mix_HaltChannel(-1);
}

void Audio::playMusic(std::string_view file, bool loop) {
    const std::string path = announce(file);
    _track = file;
    // An empty path is passed on as well, so a missing file still silences the previous track.
    if (_device) _device->playMusic(path, loop);
}

void Audio::stopMusic() {
    _track.clear();
    if (_device) Mix_HaltMusic();
}

void Audio::setMusicVolume(float volume) {
    // Written this way round, the test also turns NaN into 0, as NaN > 0 is false.
    _musicVolume = volume > 0 ? std::min(volume, 1.f) : 0;
    if (_device) Mix_VolumeMusic(static_cast<int>(_musicVolume * MIX_MAX_VOLUME));
}

Audio& audio() {
    static Audio instance;
    return instance;
}

}  // namespace engine
