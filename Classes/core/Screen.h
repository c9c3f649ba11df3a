#pragma once

#include "engine/math/Geometry.h"

// There is no design resolution: every screen lays itself out in window pixels, with these measures.

inline engine::Size winSize;

/// The window against 960x640. `fScaleN`, the smaller, is the scale of nearly every picture and label.
inline float fScaleX = 0;
inline float fScaleY = 0;
inline float fScaleN = 0;

/// The window against 1152x784, the space of the reel field.
inline double realX = 0;
inline double realY = 0;
inline double realN = 0;

/// The window that the bonus games and the gambles are drawn for.
inline constexpr engine::Size kScenerySize{1136, 768};

void computeScreenMetrics(engine::Size window);

// The reel field's measures in window pixels.
inline float gameFieldRectX = 0;
inline float gameFieldRectY = 0;
inline float gameFieldRectWidth = 0;
inline float gameFieldRectHeight = 0;
inline engine::Size symbolSize;
inline engine::Size reelSize;
inline double symbolHorizontalSpace = 0;
inline double symbolHorizontalPlace = 0;  ///< From one reel to the next.
inline double symbolVerticalSpace = 0;
inline double symbolVerticalPlace = 0;  ///< From one row to the next.

/// Reads the reel field's measures from "positions.plist".
void loadFieldLayout();
