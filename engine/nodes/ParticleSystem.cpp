/*
 * Reads an emitter's property list into settings, simulates its particles and draws each as one
 * tinted, spinning quad. A particle's random values are picked once, at birth, and `draw` blends
 * between its start and end values by age. Gravity, rate, limit and blend are read from the
 * settings as they are used, so changes to them act on a running emitter. Each update drops dead
 * particles, moves the rest, emits new ones and only then checks whether the node is done.
 */
#include "engine/nodes/ParticleSystem.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <numbers>

#include "engine/app/Clock.h"
#include "engine/app/Log.h"
#include "engine/draw/Caches.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Image.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"

namespace engine {
namespace {

constexpr int kParticleLimit = 5000;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// A picture next to the property list wins: for `fx/a.plist` and `b.png` this tries `fx/b.png`
// first and falls back to plain `b.png`.
std::string texturePath(std::string_view plist, const std::string& name) {
    std::string beside = std::filesystem::path(plist).replace_filename(name);
    return files().exists(beside) ? beside : name;
}

/// The smallest part of the picture outside which every pixel is clear, with a margin of two pixels so that its
/// filtered edge looks the same; the whole picture where it cannot be read. Each texture is looked at once.
Rect visiblePart(const TexturePtr& texture, const std::string& path) {
    static std::map<const Texture*, std::pair<std::weak_ptr<Texture>, Rect>> known;
    // The key is a bare address, which a new texture may reuse after an old one has died.
    // Comparing the locked weak pointer rejects such a stale entry, and holding it weakly keeps no
    // texture alive.
    if (const auto found = known.find(texture.get()); found != known.end() && found->second.first.lock() == texture)
        return found->second.second;
    std::erase_if(known, [](const auto& entry) { return entry.second.first.expired(); });
    Rect part{0, 0, 1, 1};
    const std::optional<std::string> bytes = files().read(path);
    if (const std::optional<Image> image = bytes ? Image::decode(*bytes) : std::nullopt;
        image && image->width > 0 && image->height > 0) {
        // The bounds start out crossed, so the first pixel that is not clear sets all four.
        int left = image->width;
        int right = -1;
        int top = image->height;
        int bottom = -1;
        for (int y = 0; y < image->height; ++y) {
            for (int x = 0; x < image->width; ++x) {
                if (image->pixels[(static_cast<std::size_t>(y) * image->width + x) * 4 + 3] == 0) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        constexpr int kMargin = 2;
        left = std::max(left - kMargin, 0);
        top = std::max(top - kMargin, 0);
        // The extra 1 makes the right and bottom bounds exclusive. With pixels in columns 10 to 49
        // of a picture 64 wide, left becomes 8 and right 52, so the part starts at 0.125 and is
        // 0.6875 wide.
        right = std::min(right + kMargin + 1, image->width);
        bottom = std::min(bottom + kMargin + 1, image->height);
        const auto width = static_cast<float>(image->width);
        const auto height = static_cast<float>(image->height);
        // In an all-clear picture four or more pixels wide the bounds still do not enclose
        // anything, and the whole picture is kept.
        if (right > left && bottom > top)
            part = {left / width, top / height, (right - left) / width, (bottom - top) / height};
    }
    known[texture.get()] = {texture, part};
    return part;
}

EmitterSettings readSettings(std::string_view plist) {
    const ValueMap keys = loadPropertyList(plist);
    // Default settings have no texture, so the emitter made from them never starts emitting.
    if (keys.empty()) return {};
    const auto number = [&](const std::string& key) { return valueAt(keys, key).asFloat(); };
    const auto spread = [&](const std::string& key) {
        return EmitterSettings::Spread{number(key), number(key + "Variance")};
    };
    // Colour keys put the channel last, as in `startColorRed` and `startColorVarianceRed`, so
    // `spread` cannot build them. The channel order here is the one `draw` indexes: 0 to 2 for the
    // colour, 3 for alpha.
    const auto color = [&](const std::string& stem) {
        EmitterSettings::ColorSpread channels;
        std::ranges::transform(std::array{"Red", "Green", "Blue", "Alpha"}, channels.begin(), [&](const char* channel) {
            return EmitterSettings::Spread{number(stem + channel), number(stem + "Variance" + channel)};
        });
        return channels;
    };

    // The acceleration variances are spelled out because their keys shorten the stem to `Accel`,
    // which `spread` would not produce.
    EmitterSettings settings{
        .maxParticles = std::clamp(valueAt(keys, "maxParticles").asInt(), 0, kParticleLimit),
        .emissionRate = number("emissionRate"),
        .duration = number("duration"),
        .life = spread("particleLifespan"),
        .angle = spread("angle"),
        .speed = spread("speed"),
        .radialAcceleration = {number("radialAcceleration"), number("radialAccelVariance")},
        .tangentialAcceleration = {number("tangentialAcceleration"), number("tangentialAccelVariance")},
        .startSize = spread("startParticleSize"),
        .endSize = spread("finishParticleSize"),
        .startSpin = spread("rotationStart"),
        .endSpin = spread("rotationEnd"),
        .startColor = color("startColor"),
        .endColor = color("finishColor"),
        .gravity = {number("gravityx"), number("gravityy")},
        .positionVariance = {number("sourcePositionVariancex"), number("sourcePositionVariancey")},
        .blend = valueAt(keys, "additive").asBool() ? Blend::Additive : Blend::Normal,
    };
    const std::string picture = texturePath(plist, valueAt(keys, "textureFileName").asString());
    settings.texture = textureCache().load(picture);
    if (settings.texture) settings.visible = visiblePart(settings.texture, picture);
    // Without a rate, take the one that holds the emitter near its limit: 100 particles living 2
    // seconds need 50 a second. A mean life of 0 is left out, as it would divide by zero.
    if (settings.emissionRate <= 0 && settings.life.mean > 0) {
        settings.emissionRate = static_cast<float>(settings.maxParticles) / settings.life.mean;
    }
    return settings;
}

/// Emitters leave the game's generator alone, yet repeat with the clock and differ from one another.
std::uint32_t freshSeed() {
    const auto time = static_cast<std::uint64_t>(clock().nanoseconds());
    // The live node count separates emitters made at the same clock reading. Setting the lowest
    // bit keeps the seed from being 0, a state that the shifts in `pick` could never leave.
    return static_cast<std::uint32_t>((time + Node::liveCount()) * 0x9e3779b97f4a7c15 >> 32) | 1;
}

}  // namespace

ParticlesPtr ParticleSystem::create(std::string_view plist) {
    return fromSettings(readSettings(plist));
}

ParticlesPtr ParticleSystem::fromSettings(EmitterSettings settings) {
    auto system = std::make_shared<ParticleSystem>();
    system->_settings = std::move(settings);
    system->_randomState = freshSeed();
    // Must follow the settings, since `restart` starts emitting only if they hold a texture.
    system->restart();
    return system;
}

// The random state is left alone, so a restarted emitter carries on its sequence rather than
// repeating the same particles.
void ParticleSystem::restart() {
    _particles.clear();
    _elapsed = 0;
    _due = 0;
    _emitting = isLoaded();
}

void ParticleSystem::update(float seconds) {
    // Removing those that would reach their life in this step keeps every survivor's age below it,
    // and so the fraction in `draw` below 1.
    std::erase_if(_particles, [seconds](const Particle& particle) { return particle.age + seconds >= particle.life; });
    for (Particle& particle : _particles) {
        // Positions are relative to the birthplace, so radial acceleration points away from there
        // and tangential acceleration is a quarter turn anticlockwise from it. Right at the centre
        // there is no direction, and both drop out instead of dividing by zero.
        const float distance = particle.position.length();
        const Vec2 outward = distance > 0 ? particle.position / distance : Vec2();
        const Vec2 acceleration = _settings.gravity + outward * particle.radialAcceleration +
                                  Vec2(-outward.y, outward.x) * particle.tangentialAcceleration;
        particle.velocity += acceleration * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    // Emitting after the move leaves new particles at age 0 and unmoved until the next update. It
    // may also end the emission, which the check below then sees in the same update.
    if (_emitting) emit(seconds);
    if (_removesWhenDone && !_emitting && _particles.empty()) removeFromParent();
}

void ParticleSystem::emit(float seconds) {
    const Vec2 birthplace = convertToWorld({});
    // The fraction of a particle carries over: at 90 a second and 60 updates a second, 1.5 fall
    // due each time, giving one particle, then two.
    _due += _settings.emissionRate * seconds;
    for (; _due >= 1 && particleCount() < _settings.maxParticles; --_due)
        _particles.push_back(spawnParticle(birthplace));
    // While the limit blocks spawning, the debt must not pile up, or a burst would follow once
    // particles die. A debt of 8 is cut to 1.
    _due = std::min(_due, 1.f);
    _elapsed += seconds;
    // A negative duration never ends. A duration of 0 ends after this first emission.
    if (_settings.duration >= 0 && _elapsed >= _settings.duration) _emitting = false;
}

ParticleSystem::Particle ParticleSystem::spawnParticle(Vec2 birthplace) {
    const float angle = pick(_settings.angle) * kRadiansPerDegree;
    // Initialisers run in the order written, so reordering fields changes which random value each
    // one gets. Age is not named and starts at 0. Life is at least one tick, which keeps `draw`
    // from dividing by zero.
    Particle particle{
        .position = {pick({0, _settings.positionVariance.x}), pick({0, _settings.positionVariance.y})},
        .velocity = Vec2(std::cos(angle), std::sin(angle)) * pick(_settings.speed),
        .birthplace = birthplace,
        .radialAcceleration = pick(_settings.radialAcceleration),
        .tangentialAcceleration = pick(_settings.tangentialAcceleration),
        .life = std::max(pick(_settings.life), static_cast<float>(kTickSeconds)),
        .startSize = std::max(pick(_settings.startSize), 0.f),
        .startSpin = pick(_settings.startSpin),
        .endSpin = pick(_settings.endSpin),
    };
    particle.endSize = _settings.endSize.mean < 0 ? particle.startSize : std::max(pick(_settings.endSize), 0.f);
    for (std::size_t channel = 0; channel < particle.startColor.size(); ++channel) {
        // Clamping both ends keeps every blend of them within 0..1, so the conversion to a byte in
        // `draw` cannot overflow.
        particle.startColor[channel] = std::clamp(pick(_settings.startColor[channel]), 0.f, 1.f);
        particle.endColor[channel] = std::clamp(pick(_settings.endColor[channel]), 0.f, 1.f);
    }
    return particle;
}

// A xorshift step, then a scale to -1..1: for a mean of 10 and a variance of 2, a state of
// 0x80000000 gives 10 and the highest state gives 12. The state must not be 0.
float ParticleSystem::pick(EmitterSettings::Spread spread) {
    _randomState ^= _randomState << 13;
    _randomState ^= _randomState >> 17;
    _randomState ^= _randomState << 5;
    return spread.mean + spread.variance * (static_cast<float>(_randomState) * 0x1p-31f - 1);
}

void ParticleSystem::draw(DrawList& list, const Affine& world, float opacity) {
    if (!isLoaded()) return;
    const Size extent = _settings.texture->size();
    // Source is in pixels from the top left, while the area lies in a unit square centred on the
    // particle. A visible part starting at 0.125 with size 0.5 both ways gives an area from -0.375
    // across and -0.125 up, again 0.5 on each side.
    const Rect& visible = _settings.visible;
    const Rect source{visible.minX() * extent.width, visible.minY() * extent.height, visible.size.width * extent.width,
                      visible.size.height * extent.height};
    // The quad's y is up, the picture's down.
    const Rect area{visible.minX() - 0.5f, 0.5f - visible.maxY(), visible.size.width, visible.size.height};
    // Inside a render texture `world` is not the window's space, in which birthplaces are kept.
    const Affine fromWindow = _motion == Motion::Trail ? world * toWorld().inverse() : Affine{};
    for (const Particle& particle : _particles) {
        const float t = particle.age / particle.life;
        const auto mix = [t](float from, float to) { return from + (to - from) * t; };
        const auto channel = [&](int index) { return mix(particle.startColor[index], particle.endColor[index]); };
        const auto byte = [&](int index) { return static_cast<std::uint8_t>(channel(index) * kOpaque); };

        const float spin = mix(particle.startSpin, particle.endSpin) * kRadiansPerDegree;
        // The negated sine makes positive spin clockwise: at 90 degrees the quad's right side
        // points down. The other axis below is this one turned by a quarter, so the quad stays
        // square and its side is the particle's size.
        const Vec2 across = Vec2(std::cos(spin), -std::sin(spin)) * mix(particle.startSize, particle.endSize);
        const Vec2 origin = _motion == Motion::Trail ? fromWindow.apply(particle.birthplace) : world.offset;
        const Affine placed{world.turn(across), world.turn({-across.y, across.x}),
                            origin + world.turn(particle.position)};
        list.addQuad(_settings.texture, source, area, placed,
                     DrawList::tintOf({byte(0), byte(1), byte(2)}, channel(3) * opacity), _settings.blend);
    }
}

}  // namespace engine
