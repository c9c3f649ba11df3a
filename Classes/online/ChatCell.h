#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

/// One message of the room chat, anchored at its top left: the sender's name and picture, the text, and a divider.
class ChatCell : public engine::Sprite {
public:
    /// An empty `picture` leaves the frame empty.
    static std::shared_ptr<ChatCell> createCell(const std::string& name, const std::string& picture, int chatId,
                                                const std::string& content);
    bool init(const std::string& name, const std::string& picture, int messageId, const std::string& content);

    int chatId() const { return id; }
    /// With the lines that run on below the background.
    float height() const { return fullHeight; }

private:
    int id = 0;
    float fullHeight = 0;
};
