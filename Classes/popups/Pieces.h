#pragma once

#include <string>
#include <utility>

#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"

/// What the pop-ups are put together from, on top of the game's common widgets. For source files only.
namespace popup {

inline constexpr const char* kWhiteFont = "fonts/White.fnt";
inline constexpr const char* kGoldFont = "fonts/Gold_1.fnt";

/// Where the pop-ups that interrupt play lie in the slot scene.
inline constexpr int kOverlayZ = 100;

engine::SpritePtr addFrame(engine::Node& parent, std::string_view frame, engine::Vec2 position, float scale = 1,
                           int z = 0);
/// A sprite that plays one of the named animations for ever, resting for `pauseSeconds` between the rounds.
engine::SpritePtr addLooping(engine::Node& parent, std::string_view firstFrame, std::string_view animation,
                             engine::Vec2 position, float scale = 1, int z = 0, float pauseSeconds = 0);

engine::LabelPtr addLabel(engine::Node& parent, std::string_view font, std::string_view text, engine::Vec2 position,
                          float scale = 1, int z = 0);
/// Shrinks a label's text where it would be wider than `width` of its parent's units.
void fitWidth(engine::Label& label, float width);

/// An invisible button over something that a picture has painted. Scripted play knows it by `name`.
engine::MenuItemPtr makeHotSpot(std::string name, engine::Size size, engine::MenuItem::Callback action);
/// The hot spot over the cross in the corner of a window.
engine::MenuItemPtr makeCloseSpot(engine::MenuItem::Callback action);
/// An invisible button as large as the window, centred on it.
engine::MenuItemPtr makeTapAnywhere(engine::MenuItem::Callback action);
/// A modal backdrop for a pop-up that a later `makeTapAnywhere` closes, under a name that tells the two apart.
engine::MenuItemPtr makeWaitingBackdrop();

/// Two lights that open up and then turn against each other for ever.
void spinLights(engine::Sprite& first, engine::Sprite& second, float scale);

/// Fades to one opacity and then to the other, for ever.
engine::Action breathe(int first, float firstSeconds, int second, float secondSeconds);
/// Scales to one size and then to the other, each in `seconds`, for ever.
engine::Action throb(float first, float second, float seconds);
/// Moves by `offset` and back, each in `seconds`, for ever.
engine::Action bob(engine::Vec2 offset, float seconds);

/// Fades a node out together with all that it holds.
void fadeAway(engine::Node& node, float seconds);

}  // namespace popup
