#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "world/LoadingBoard.h"

namespace {

// The game's name is written as on its title, wherever a tip names it.
TEST(LoadingBoard, TipsWriteTheGamesNameInItsOwnCase) {
    int naming = 0;
    for (const std::string tip : LoadingBoard::tips()) {
        std::string lower = tip;
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        for (std::size_t at = lower.find("zarnova"); at != std::string::npos; at = lower.find("zarnova", at + 1)) {
            ++naming;
            EXPECT_EQ(tip.substr(at, 12), "Zarnova Slot") << tip;
        }
    }
    EXPECT_GT(naming, 0);
}

}  // namespace
