#pragma once

#include <string>
#include <string_view>

namespace fuzz {

/// Plays the real game, on a new save, against a server that says what the script tells it to. Each line is one of:
///
///     /PATH BODY      from now on the answer to that request, such as `/quellin/gameTimer {"flag":1}`
///     list XML        the location list that the server hands out
///     save TEXT       the stored game, before `start`
///     a command of docs/driving.md that touches no file, for a bounded time
///
/// Until told otherwise, the server seats the player "ann" in a room of five and hands out a shipped list.
void playScript(const std::string& script);

/// The text as it can stand in one line of a script.
std::string asOneLine(std::string text);

/// Picks, by content, the few inputs that go on from the rules to the screens, which take a thousand times as long.
bool deservesScreens(std::string_view input);

/// The rules without a running game: forgets the store and finds the baked files.
void prepareRules();

std::string shippedList();

/// Whatever it has been given, the game holds a sound balance, and a save and a restore do not change it.
void requireSoundCredits();

}  // namespace fuzz
