#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <future>
#include <map>

#include "engine/app/Log.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 48;
constexpr int kLoopForever = -1;

float clampedVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.f) : 0;
}

int mixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

}  // namespace

/// The open mixer, with the effects decoded so far.
class Audio::Device {
public:
    Device() { Mix_AllocateChannels(kChannels); }

    ~Device() {
        Mix_HaltChannel(-1);
        _music.reset();
        _effects.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// Starts decoding on another thread, unless that has been done.
    const auto& decode(const std::string& path) {
        auto [entry, isNew] = _effects.try_emplace(path);
        if (isNew) {
            entry->second = std::async(std::launch::async, [path] {
                Chunk chunk(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
                if (!chunk) reportMissing("sound", path);
                return chunk;
            });
        }
        return entry->second;
    }

    EffectHandle play(const std::string& path, bool loop, float volume) {
        const Chunk& chunk = decode(path).get();
        if (!chunk) return EffectHandle::None;
        const int channel = spareChannel();
        Mix_Volume(channel, mixerVolume(volume));
        Mix_PlayChannel(channel, chunk.get(), loop ? kLoopForever : 0);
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

    /// A silent channel, or else the oldest effect that would end by itself.
    int spareChannel() const {
        if (const int silent = Mix_GroupAvailable(-1); silent >= 0) return silent;
        const auto oldest = std::ranges::min_element(
            _voices, {}, [](const Voice& voice) { return std::pair(voice.loops, voice.handle); });
        return static_cast<int>(oldest - _voices.begin());
    }

    std::map<std::string, std::shared_future<Chunk>> _effects;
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
    // The decoder starts itself on first use, which is not safe from several threads.
    Mix_Init(MIX_INIT_MP3);
    _device = std::make_unique<Device>();
    setMusicVolume(_musicVolume);
}

void Audio::close() {
    stopMusic();
    _device.reset();
    _effectsVolume = _musicVolume = 1;
}

/// Returns the file's path; empty when it is missing.
std::string Audio::announce(std::string_view file) const {
    if (_observer) _observer(std::string(file));
    std::string path = files().fullPath(file);
    if (path.empty()) reportMissing("sound", file);
    return path;
}

EffectHandle Audio::playEffect(std::string_view file, bool loop) {
    const std::string path = announce(file);
    return _device && !path.empty() ? _device->play(path, loop, _effectsVolume) : EffectHandle::None;
}

void Audio::stopEffect(EffectHandle effect) {
    if (_device && effect != EffectHandle::None) _device->stop(effect);
}

void Audio::stopAllEffects() {
    if (_device) Mix_HaltChannel(-1);
}

void Audio::preloadEffect(std::string_view file) {
    if (const std::string path = files().fullPath(file); _device && !path.empty()) _device->decode(path);
}

void Audio::setEffectsVolume(float volume) {
    _effectsVolume = clampedVolume(volume);
    if (_device) Mix_Volume(-1, mixerVolume(_effectsVolume));
}

void Audio::playMusic(std::string_view file, bool loop) {
    const std::string path = announce(file);
    _track = file;
    if (_device) _device->playMusic(path, loop);
    resumeMusic();
}

void Audio::stopMusic() {
    _track.clear();
    if (_device) Mix_HaltMusic();
}

void Audio::pauseMusic() {
    _musicPaused = true;
    if (_device) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    _musicPaused = false;
    if (_device) Mix_ResumeMusic();
}

void Audio::setMusicVolume(float volume) {
    _musicVolume = clampedVolume(volume);
    if (_device) Mix_VolumeMusic(mixerVolume(_musicVolume));
}

Audio& audio() {
    static Audio instance;
    return instance;
}

}  // namespace engine
