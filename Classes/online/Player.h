#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

/// A seat badge. The slot scene scales it by half of `fScaleN` and hangs it from the top edge.
class Player : public engine::Sprite {
public:
    // TODO
    static std::shared_ptr<Player> createPlayer() { return std::make_shared<Player>(); }
    void setUserName(const std::string&) {}
    void setId(const std::string&) {}
    void setXp(int) {}
    void setLevel(int) {}
    void setCredit(int) {}
    void setIsCpu(int) {}
    void setScore(int) {}
    void setPhoto(const std::string&) {}
};
