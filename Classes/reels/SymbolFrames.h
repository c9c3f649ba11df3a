#pragma once

#include <string>

// The names of the symbols' pictures. Every location's sheet uses the same names, so they mean whichever sheet was
// loaded last.

/// A joker that has turned over to its richer side. It exists only on the screen, never in a field.
inline constexpr int kFlippedJoker = 14;

/// The ordinary symbols from this one up are the valuable ones.
inline constexpr int kFirstAdvancedSymbol = 4;

/// The frames in which the first symbol of a scatter pair opens; the last is the picture of `kPlaySymbolScatter`.
inline constexpr int kOpeningFrameCount = 12;

/// A number that is no symbol gives the picture of symbol 0.
std::string symbolFrameName(int symbol);
/// The same picture smeared by motion.
std::string blurredSymbolFrameName(int symbol);
/// A frame of an ordinary symbol's animation, counted from 1.
std::string symbolFrameName(int symbol, int frame);
