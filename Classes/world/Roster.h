#pragma once

#include <string>
#include <vector>

class Answer;

/// What the road into a location reads from the game server's room answers, and what it tells the server about the
/// player. None of it needs a screen.
namespace Roster {

/// Only the room search reports the seats' scores; the wait for a room leaves them as they are.
enum class Scores { Read, Keep };

/// Takes the room's rule into `gameMode`. False when the answer names a rule that the game does not know.
[[nodiscard]] bool readGameMode(const Answer& room);

/// Fills `ownerId`, `pCount` and `pInfo`. A key that is missing or of the wrong type leaves its field alone.
/// Returns the indices of the seats whose pictures have to be downloaded, in rising order.
std::vector<int> read(const Answer& room, Scores scores);

/// Takes the seats' standings from a later answer; the number of seats stays.
void refresh(const Answer& room);

/// Shows a seat as a guest, for a player whose picture is of no use.
void makeGuest(int seat);

/// Every room starts from nothing.
void resetTourneyScores();

/// Gives a player who has never been online an identity, and stores it.
void createGuestIdentity();

/// How far the player is through the level, in whole percent.
int wholeLevelPercent();

}  // namespace Roster
