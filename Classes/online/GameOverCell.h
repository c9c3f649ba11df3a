#pragma once

#include "engine/nodes/Sprite.h"

struct PLAYER_INFO;

/// One seat's row in the table of the result screen: who it is, the score, and what the place would pay this player.
class GameOverCell : public engine::Sprite {
public:
    static std::shared_ptr<GameOverCell> createCell(int place, const PLAYER_INFO& seat);
    bool init(int place, const PLAYER_INFO& seat);

private:
    void addStanding(const PLAYER_INFO& seat);
    void addScoreArt(engine::Vec2 at);
    void addOrb(engine::Vec2 at, float scale);
};
