#pragma once

#include "engine/nodes/Label.h"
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
    engine::SpritePtr addOrb(engine::Vec2 at, float scale);
    /// Adds a text that begins a small gap after `leftEnd` and shrinks to end by `rightEnd`, in the row's units.
    engine::LabelPtr addAfter(engine::LabelPtr label, float leftEnd, float y, float scale, float rightEnd);
};
