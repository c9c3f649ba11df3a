#pragma once

#include <optional>
#include <string_view>

namespace server {

/// The plain text behind one of the three links of the game's settings; nothing for any other path.
std::optional<std::string_view> legalPage(std::string_view path);

}  // namespace server
