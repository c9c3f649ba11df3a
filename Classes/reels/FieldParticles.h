#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/nodes/ParticleSystem.h"

/// Makes the reel field's particle effects, each of which removes itself when it is over. A spin starts dozens, so
/// every file is read only once.
class FieldParticles {
public:
    /// An effect drawn for the 960 x 640 window.
    engine::ParticlesPtr add(engine::Node& parent, std::string_view file, engine::Vec2 position, int z);
    /// The same, emitting for `seconds` whatever its file says.
    engine::ParticlesPtr addPSystemName(engine::Node& parent, std::string_view file, engine::Vec2 position, int z,
                                        float seconds);
    /// An effect that lies across the field, drawn for the 1152 x 784 window and centred at the fraction `up` of the
    /// window's height. Its source stretches with the window; its particles stay round.
    engine::ParticlesPtr addAcross(engine::Node& parent, std::string_view file, float up, int z);

private:
    std::map<std::string, engine::EmitterSettings, std::less<>> particleCache;
};

/// Lets an effect die down, if it is still there, and forgets it.
void stopParticles(std::weak_ptr<engine::ParticleSystem>& effect);
