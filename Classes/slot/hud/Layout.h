#pragma once

#include <string_view>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

/// Where the slot scene's layers and the pieces of its heads-up display lie.
namespace hud {

/// Drawing order among the slot scene's children. The reel field lies at 0.
enum Depth : int {
    kZBackground = -10,
    kZInterface = 30,
    kZFreeSpinInterface = 31,
    kZTopLayer = 31,
    kZBonusCover = 98,
    kZOverlay = 100,
    kZChat = 200,
    kZMenuBoard = 201,
    kZMenuPage = 301,
    kZSettings = 501,
    kZLinePatterns = 9090,
};

// The centres of the pieces along the bottom edge, as fractions of the window's width.
inline constexpr float kLevelColumn = 0.162f;
inline constexpr float kCreditsColumn = 0.365f;
inline constexpr float kLinesColumn = 0.54f;
inline constexpr float kBetColumn = 0.705f;
inline constexpr float kSpinColumn = 0.895f;

inline constexpr engine::Color kPressedTint{185, 185, 185};

/// The display's pictures are drawn for a window of 1920 x 1280 and shown at this scale.
float pictureScale();

/// Scales a piece and stands it on the bottom edge, centred on a fraction of the window's width.
void standOnBottom(engine::Node& piece, float column);
/// The same, hanging from the top edge.
void hangFromTop(engine::Node& piece, float column, float enlargement = 1);

/// Adds a picture that stands on the bottom edge.
engine::SpritePtr addPanel(engine::Node& layer, std::string_view frame, float column);
/// Adds the bar that the panels rest on, with its two side frames.
void addConsole(engine::Node& layer, std::string_view barFrame);
/// Adds the beam that the top row hangs from.
void addTopBeam(engine::Node& layer);
/// Adds a figure to a panel. One wider than `room`, in the panel's pixels, shrinks to fit.
engine::LabelPtr addFigure(engine::Node& panel, std::string_view font, float scale, engine::Vec2 position, float room);
/// Adds the bet's figure to a bet panel.
engine::LabelPtr addBetFigure(engine::Node& panel);
/// Stands a minus (`side` -1) or a plus (`side` 1) against that end of a bet panel.
void placeBesideBetPanel(engine::Node& piece, const engine::Node& panel, float side);

}  // namespace hud
