#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"

class ChatBoard : public engine::Layer {
public:
    struct Seat {
        std::string id;
        std::string picture;
        std::string name;
    };

    // TODO
    static std::shared_ptr<ChatBoard> createBoard(const std::vector<Seat>&) { return std::make_shared<ChatBoard>(); }
};
