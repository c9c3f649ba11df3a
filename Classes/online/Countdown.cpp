/*
 * Builds the request that asks about the player's room, and plays a numbered sound for seconds 9
 * to 1; other values stay silent.
 */
#include "online/Countdown.h"

#include <fmt/core.h>

#include "core/Audio.h"
#include "core/Globals.h"

Request Countdown::request() {
    return Request::toServer("continueGame").with("roomId", roomId).with("userId", facebookId);
}

void Countdown::announce(int secondsLeft) {
    constexpr int kFirstSpoken = 9;
    if (secondsLeft >= 1 && secondsLeft <= kFirstSpoken) playEffect(fmt::format("sound/countdown{}.mp3", secondsLeft));
}
