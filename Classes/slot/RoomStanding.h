#pragma once

#include <optional>

#include "core/Request.h"

struct PLAYER_INFO;

// The slot scene's part in a room, apart from its pictures: where the player stands and what the server is told.

/// The seat that has the player's id.
std::optional<int> findOwnSeat();
/// The player's place by score, from 1; 0 without a seat.
int ownRoomPlace();
bool ownsRoom();

/// The upload of the player's level, credits, progress and scores. A casual room is never told of a level-up.
Request standingUpload(int levelUp);

/// Plays one spin for a computer player and returns its upload. Nothing for a person, or one who cannot pay.
std::optional<Request> playSeatMate(PLAYER_INFO& seat);
