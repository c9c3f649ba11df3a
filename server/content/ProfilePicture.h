#pragma once

#include <string>
#include <string_view>

namespace server {

/// A smiling face as a PNG file, standing in for a social network's profile picture. Its colours follow from the
/// identifier, so a player looks the same to everybody and nothing has to be stored.
std::string profilePicture(std::string_view id);

}  // namespace server
