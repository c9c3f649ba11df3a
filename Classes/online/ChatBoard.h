#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/NetworkLayer.h"
#include "engine/input/Menu.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace engine {
class TextField;
}
class ChatCell;
struct ChatMessage;

/// The room's chat: a panel that waits beyond the left edge of the slot scene and slides in at a tap on its handle.
/// While it is open it asks for the messages every second and shows them as a column, the newest at the top.
class ChatBoard : public engine::Layer, public NetworkLayer {
public:
    static std::shared_ptr<ChatBoard> createBoard();
    bool init();

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void addPanel();
    void addTopBoard();

    void onClickMenu();
    void resetMenu();

    void beginTyping();
    void endTyping();
    void setMessageString(const std::string& typed);
    void sendMessage();

    void getMessages();
    void ask(const Request& request);
    void getMessageResponse(const Answer& answer);
    void addRow(const ChatMessage& message);
    void layOutRows();
    float columnHeight() const;
    /// The column has settled and may be dragged again.
    void moveMessages();

    /// Newest first.
    std::deque<std::shared_ptr<ChatCell>> rows;
    /// Changes only when a slide has ended.
    bool shown = false;
    /// Where the top edge of the newest row rests, in the panel's units.
    float topLine = 0;

    engine::SpritePtr panel;
    engine::SpritePtr arrow;
    engine::NodePtr messageLayer;
    engine::MenuItemPtr handle;
    /// The input strip and the send button. Off while the board is closed: the button's area reaches into the window.
    engine::MenuPtr inputMenu;
    /// Keeps touches on the open panel from the controls under it.
    engine::MenuItemPtr cover;
    /// Takes the keys and is never seen: the echo shows the end of its text.
    std::shared_ptr<engine::TextField> inputField;
    engine::LabelPtr echoLabel;
    engine::LabelPtr placeholder;
};
