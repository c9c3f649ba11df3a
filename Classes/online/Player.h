#pragma once

#include <string>

#include "core/Globals.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

/// The badge of one seat along the top of the slot scene: picture, level and progress, with the credits in a casual
/// room and the score in a tourney.
class Player : public engine::Sprite {
public:
    static std::shared_ptr<Player> createPlayer();
    bool init();

    /// A number in a few characters: "999", "1.2k", "3.4m", "1.0b".
    static std::string convertCredit(double value);
    /// The credits of a seat in a few characters. The player's own seat shows the player's own credits, which the
    /// room's figure cannot hold beyond 2 147 483 647.
    static std::string creditOf(const PLAYER_INFO& seat);

    void setUserName(std::string name) { seat.name = std::move(name); }
    void setId(std::string id) { seat.id = std::move(id); }
    void setIsCpu(int kind) { seat.isCpu = kind; }
    void setLevel(int level);
    void setXp(int percent);
    /// After the seat's id, which tells whether it is the player's own.
    void setCredit(int credit);
    void setScore(int score);
    /// Takes a frame name for a computer player and a file for a person, so the seat's kind has to be set first.
    void setPhoto(std::string source);

    /// Everything that the badge has been told.
    const PLAYER_INFO& info() const { return seat; }

private:
    PLAYER_INFO seat;
    engine::LabelPtr valueLabel;
    engine::LabelPtr levelLabel;
    std::shared_ptr<engine::ProgressBar> progressBar;
    engine::SpritePtr picture;
};
