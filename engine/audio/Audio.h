#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Names one playing of an effect. Stopping one that has ended, or None, does nothing.
enum class EffectHandle : unsigned { None = 0 };

/// Sound effects and one track of music. With no sound device everything is accepted and nothing is heard.
class Audio {
public:
    Audio();
    ~Audio();

    void openDevice();
    /// Stops everything, frees the device and goes back to full volume.
    void close();

    EffectHandle playEffect(std::string_view file, bool loop = false);
    void stopEffect(EffectHandle effect);
    void stopAllEffects();

    /// Replaces the track that is playing.
    void playMusic(std::string_view file, bool loop = true);
    void stopMusic();
    /// True from playMusic until stopMusic, also with no device.
    bool isMusicPlaying() const { return !_track.empty(); }
    /// Clamped to 0..1.
    void setMusicVolume(float volume);
    float musicVolume() const { return _musicVolume; }

    /// Hears the name of each effect and track as it starts.
    void setObserver(std::function<void(const std::string& file)> observer) { _observer = std::move(observer); }

private:
    class Device;
    std::string announce(std::string_view file) const;

    std::unique_ptr<Device> _device;
    std::function<void(const std::string&)> _observer;
    std::string _track;
    float _musicVolume = 1;
};

Audio& audio();

}  // namespace engine
