#pragma once

#include <array>

#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// How an emitter behaves: what a particle property list says. The game may change it while the emitter runs.
struct EmitterSettings {
    /// Each particle draws its own value, evenly within mean ± variance.
    struct Spread {
        float mean = 0;
        float variance = 0;
    };
    /// Red, green, blue and alpha, 0..1.
    using ColorSpread = std::array<Spread, 4>;

    static constexpr float kEndless = -1;

    int maxParticles = 0;
    /// Particles a second.
    float emissionRate = 0;
    float duration = kEndless;
    Spread life;
    /// Degrees, anticlockwise from the right.
    Spread angle;
    Spread speed;
    Spread radialAcceleration;
    Spread tangentialAcceleration;
    Spread startSize;
    /// A negative mean keeps the start size.
    Spread endSize;
    Spread startSpin;
    Spread endSpin;
    ColorSpread startColor;
    ColorSpread endColor;
    Vec2 gravity;
    Vec2 positionVariance;
    Blend blend = Blend::Normal;
    TexturePtr texture;
    /// The part of `texture`, in fractions of its size from the top left, outside which every pixel is clear. Only
    /// that part is drawn, which saves the rasteriser the clear margin of every particle.
    Rect visible{0, 0, 1, 1};
};

/// An emitter of sparks, smoke or confetti. It starts emitting when it enters the stage.
class ParticleSystem : public Node {
public:
    enum class Motion {
        Trail,    ///< particles stay where they were born when the emitter moves; the default
        Grouped,  ///< they move with it
    };

    /// Never null: a missing or malformed file is logged and gives an emitter that is finished at once.
    static std::shared_ptr<ParticleSystem> create(std::string_view plist);
    /// With the `settings` of another emitter, which saves reading its file again.
    static std::shared_ptr<ParticleSystem> fromSettings(EmitterSettings settings);

    bool isLoaded() const { return _settings.texture != nullptr; }
    EmitterSettings& settings() { return _settings; }
    void setMotion(Motion motion) { _motion = motion; }
    /// Removes the node once it has stopped emitting and its last particle has died.
    void setRemovesWhenDone(bool removes) { _removesWhenDone = removes; }

    /// The particles in the air live out their time.
    void stopEmitting() { _emitting = false; }
    /// Kills all particles and starts over.
    void restart();
    bool isEmitting() const { return _emitting; }
    int particleCount() const { return static_cast<int>(_particles.size()); }

protected:
    void onEnter() override { scheduleUpdate(); }
    void update(float seconds) override;
    void draw(DrawList& list, const Affine& world, float opacity) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Vec2 birthplace;
        float radialAcceleration, tangentialAcceleration;
        float age, life;
        float startSize, endSize;
        float startSpin, endSpin;
        std::array<float, 4> startColor, endColor;
    };

    void emit(float seconds);
    Particle spawnParticle(Vec2 birthplace);
    float pick(EmitterSettings::Spread spread);

    EmitterSettings _settings;
    std::vector<Particle> _particles;
    Motion _motion = Motion::Trail;
    std::uint32_t _randomState = 1;
    float _elapsed = 0;
    float _due = 0;
    bool _emitting = true;
    bool _removesWhenDone = false;
};

using ParticlesPtr = std::shared_ptr<ParticleSystem>;

}  // namespace engine
