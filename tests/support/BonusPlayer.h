#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "tools/drive/Driver.h"

/// Plays whichever bonus game is on screen as a person would, by looking at its pictures and using one finger, and
/// writes down the amounts that the game shows.
class BonusPlayer {
public:
    /// What has been on the screen.
    struct Seen {
        std::vector<double> prizes;
        int multiplier = 1;
        /// The win panel's latest amount.
        double total = 0;

        double sumOfPrizes() const;
    };

    /// Starts watching the running scene, which must be a bonus game.
    explicit BonusPlayer(drive::Driver& driver);

    bool isPlaying() const;
    /// Makes one sensible move, if there is any, and lets a moment pass.
    void move();
    /// Until the game has given way to the slot scene. Throws when it does not end.
    void playToEnd();
    const Seen& seen() const { return *record; }

    /// The sprites that can be seen and whose picture's name holds this text.
    static std::vector<engine::SpritePtr> sprites(std::string_view name);
    static engine::Vec2 middleOf(const engine::NodePtr& node);

private:
    template <class T>
    const T& anyOf(const std::vector<T>& choices) {
        return choices[moves % choices.size()];
    }

    drive::Driver& game;
    std::weak_ptr<engine::Node> scene;
    std::shared_ptr<Seen> record = std::make_shared<Seen>();
    std::size_t moves = 0;
};
