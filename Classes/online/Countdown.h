#pragma once

#include "core/Request.h"

/// The last seconds of a room, between the first result and the final one. The result screen follows them, and so does
/// the slot scene when the player goes back to play on.
namespace Countdown {

/// The "flag" of the answer.
enum Flag : int { kRoomClosed = 0, kCounting = 1, kFinal = 2 };

/// Asks how long is left.
Request request();

/// Calls out each of the last nine seconds.
void announce(int secondsLeft);

}  // namespace Countdown
