#pragma once

#include <string>

#include "core/TourneyMode.h"
#include "engine/nodes/Sprite.h"

/// One row of the leaderboard: the place, the player's picture and name, and the score with the sign of its kind.
class LeaderboardCell : public engine::Sprite {
public:
    struct Entry {
        int place = 0;
        std::string userId;
        std::string name;
        int score = 0;
        int isCpu = 0;
    };

    /// The player's own row stands out, and is named "Me".
    static std::shared_ptr<LeaderboardCell> createCell(const Entry& entry, TourneyMode mode);
    bool init(const Entry& entry, TourneyMode mode);

private:
    void addScoreIcon(TourneyMode mode);
};
