#pragma once

#include <array>

// The files and store keys that more than one part of the slot scene names.

inline constexpr const char* kInterfaceSheet = "Interface.plist";
inline constexpr std::array kSlotSceneSheets{"game_field.plist", "bot.plist", "game_over.plist", kInterfaceSheet};

// In each location's folder.
inline constexpr const char* kNormalBackground = "Normal_Background_PictureNatural.jpg";
inline constexpr const char* kFreeSpinBackground = "Inversion_Background_PictureClear.jpg";

inline constexpr const char* kLineSetKey = "line_number";
