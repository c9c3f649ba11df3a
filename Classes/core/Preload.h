#pragma once

/// How many differently turning coins the coin sheet holds, numbered from 1.
inline constexpr int kCoinKinds = 10;

/// Loads the sheets that stay for the whole run, and registers the animations that screens ask for by name.
void preloadSharedArt();
