#pragma once

// What the shop needs to know of past purchases. The store's answers, which make them, are in core/HostCallbacks.h.

/// The shop sells five of the six coin packs: a player who has bought anything gets the largest for the smallest.
/// This is the product index of the first, and largest, of the five.
int firstPackOnSale();
