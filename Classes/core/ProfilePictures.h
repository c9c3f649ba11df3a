#pragma once

#include <string>
#include <string_view>

class Answer;

/// Players' pictures: fetched from the social network by user id and kept as files in the writable folder.
namespace ProfilePictures {

/// Stands in for a player who has no picture.
inline constexpr const char* kGuestPicture = "guest1.png";

/// Whether an id from outside may go into a file name or an address: 1 to 64 letters, digits, "-" or "_".
bool isSafeId(std::string_view userId);

/// Where the user's picture is downloaded from; empty for an unsafe id.
std::string address(std::string_view userId);

/// The file that holds the user's picture once it is saved; empty for an unsafe id.
std::string path(std::string_view userId);

/// The file that holds the player's own picture.
std::string ownPath();

bool isCached(std::string_view userId);

/// Saves a downloaded picture. A failed transfer, a body that is no picture or an empty path saves nothing and
/// gives false.
bool save(const Answer& download, const std::string& path);

}  // namespace ProfilePictures
