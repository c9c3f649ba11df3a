#pragma once

#include "core/Sound.h"
#include "engine/actions/Action.h"
#include "engine/actions/Animation.h"
#include "engine/nodes/ParticleSystem.h"

/// The frames numbered `start` + 1 to `start` + `count` of a printf pattern such as "fire_%d.png", over `duration`
/// seconds. With `restore` frame 1 follows, and then the sprite gets its old frame back. Missing frames are left out.
engine::AnimationPtr createFrameAnimation(const std::string& pattern, int start, int count, float duration,
                                          bool restore = false, bool reversed = false);

/// Plays one of the animations that the loading scene registers, such as "FireAnim", for ever.
engine::Action loopAnimation(std::string_view name, float pauseSeconds = 0);

/// The step of a storyboard that plays a sound.
engine::Action cue(Sound sound);

/// From `from` to `to` in an S whose depth and side are drawn at random.
engine::Action windingFlight(float seconds, engine::Vec2 from, engine::Vec2 to);

/// One beat of a hint that asks for a tap: a fifth larger than `scale`, and back.
engine::Action hintBeat(float scale);

/// At the screen's scale; the particles move with the emitter, which stays when it has finished.
engine::ParticlesPtr createParticleAt(std::string_view plistName);
/// Unscaled; removes itself when it has finished.
engine::ParticlesPtr createAutoRemoveParticle(std::string_view plistName);

/// The four ornaments in the corners of the window.
engine::NodePtr createCornersFrame();

/// Where the upper door's lower edge, and the lower door's upper edge, stand when the doors are shut.
float closeUpYLower();
float closeUpYUpper();
