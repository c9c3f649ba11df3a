/*
 * Slides the whole layer, panel and controls together, at a tap on the handle, and polls the
 * server while it is open. Answers to polls and to sent messages alike end in
 * `getMessageResponse`, which puts new cells at the front of `rows`, drops the oldest beyond the
 * limit and stacks the column again. Dragging moves `messageLayer` behind a fixed opening and
 * leaves the cells' own positions alone. The draft lives in the hidden `inputField`; `echoLabel`
 * has to be refreshed whenever it changes.
 */
#include "online/ChatBoard.h"

#include <algorithm>
#include <span>

#include "core/Globals.h"
#include "core/Screen.h"
#include "core/Text.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "engine/input/TextField.h"
#include "online/ChatCell.h"
#include "online/ChatMessages.h"

using namespace engine;

namespace {

constexpr const char* kFont = "fonts/arial.ttf";
constexpr std::string_view kPollTimer = "getMessageTimer";
constexpr float kPollSeconds = 1;
constexpr float kSlideSeconds = 0.6f;
constexpr float kSlideShare = 0.845f;
constexpr float kSettleSeconds = 0.5f;

constexpr std::size_t kMostRows = 50;
constexpr std::size_t kLongestEcho = 20;
constexpr std::size_t kMostTypedBytes = 251;

// In the panel's units.
constexpr float kPanelHeight = 1280;
constexpr float kScrollsFromHeight = 1100;
constexpr float kBottomLine = 10;
// The field takes the board's width, so that its text reads in the smallest window; the send button sits beside the
// title above it.
constexpr float kInputWidth = 370;
constexpr engine::Vec2 kField{213, 1172};
constexpr engine::Vec2 kSend{385, 1238};
constexpr float kTypeSize = 30;
/// The send button takes taps a little beyond its picture, short of the title beside it.
constexpr float kSendReach = 1.5f;

}  // namespace

std::shared_ptr<ChatBoard> ChatBoard::createBoard() {
    return createNode<ChatBoard>();
}

bool ChatBoard::init() {
    frameCache().addSheet("chat.plist");
    addPanel();
    addTopBoard();
    setTouchEnabled(true);
    setSharesTouchesWithItems(true);
    getMessages();
    return true;
}

void ChatBoard::addPanel() {
    panel = addAt(*this, Sprite::fromFrame("TTE_01.png"), {}, winSize.height / kPanelHeight);
    // Closed, a panel 500 wide has its centre at -175 and its right edge at 75, so a strip stays
    // in view. The slide of 422.5 then brings its left edge to -2.5.
    panel->setPosition(-0.35f * panel->boundingBox().size.width, winSize.height / 2);
    const Size size = panel->contentSize();
    topLine = 0.875f * size.height;

    cover = addAt(*panel, MenuItem::area({kSlideShare * size.width, size.height}), {});
    cover->setAnchor({});
    cover->setName("TTE_01.png");
    cover->setEnabled(false);

    const auto opening = ColorLayer::create(kWhite);
    opening->setContentSize({size.width, topLine - kBottomLine});
    opening->setPositionY(kBottomLine);
    // The scrolling node sits inside the clipping node, so a drag moves the rows and not the
    // opening. Showing or hiding the messages therefore goes through the parent.
    messageLayer = panel->addChild(ClippingNode::create(opening))->addChild(Node::create());
    messageLayer->parent()->setVisible(false);

    arrow = addAt(*panel, Sprite::fromFrame("TTE_arrow.png"), {450, 654});
    arrow->setFlippedX(true);
}

void ChatBoard::addTopBoard() {
    const SpritePtr board = addAt(*this, Sprite::fromFrame("top_board.png"), panel->position(), panel->scaleX(), 1);
    inputMenu = board->addChild(Menu::create());
    inputMenu->setEnabled(false);
    addAt(*inputMenu, MenuItem::create(Sprite::fromFrame("str_bg.png"), nullptr, [this] { beginTyping(); }), kField);
    const SpritePtr sendIcon = addAt(*board, Sprite::fromFrame("send_chat_1.png"), kSend);
    const MenuItemPtr send =
        addAt(*inputMenu, MenuItem::area(sendIcon->contentSize() * kSendReach, [this] { sendMessage(); }), kSend);
    send->setName("send_chat_1.png");
    handle = addAt(*board, makeButton("chat_btn.png", [this] { onClickMenu(); }), {476, 640});
    handle->setOpacity(0);

    addAt(*board, Label::bitmap("fonts/Gold_1.fnt", "ROOM CHAT"), {178, 1238}, 0.6f);
    placeholder = addAt(*board, Label::trueType(kFont, kTypeSize, "Tap Here To Type Message"), kField);
    placeholder->setMaxWidth(kInputWidth);
    echoLabel = addAt(*board, Label::trueType(kFont, kTypeSize, ""), {kField.x + kInputWidth / 2, kField.y});
    echoLabel->setAnchor({1, 0.5f});
    echoLabel->setMaxWidth(kInputWidth);

    inputField = board->addChild(TextField::create(kFont, kTypeSize));
    inputField->setVisible(false);
    inputField->setMaxBytes(kMostTypedBytes);
    inputField->onChange = [this] { setMessageString(inputField->text()); };
    inputField->onReturn = [this] {
        // A line break needs one byte: at 250 bytes it still fits, at 251 the key does nothing.
        if (inputField->text().size() >= kMostTypedBytes) return;
        inputField->setText(inputField->text() + '\n');
        setMessageString(inputField->text());
    };
}

// `shown` keeps its old value until the slide has ended and decides the direction, so the handle
// is disabled meanwhile: a second tap would slide the same way again.
void ChatBoard::onClickMenu() {
    handle->setEnabled(false);
    inputMenu->setEnabled(false);
    endTyping();
    messageLayer->parent()->setVisible(true);
    const float distance = kSlideShare * panel->boundingBox().size.width;
    run(sequence(moveBy(kSlideSeconds, {shown ? -distance : distance, 0}), call([this] { resetMenu(); })));
}

void ChatBoard::resetMenu() {
    shown = !shown;
    handle->setEnabled(true);
    inputMenu->setEnabled(shown);
    cover->setEnabled(shown);
    arrow->setFlippedX(!shown);
    messageLayer->parent()->setVisible(shown);
    if (shown) {
        schedule(kPollTimer, kPollSeconds, [this] { getMessages(); });
    } else {
        unschedule(kPollTimer);
    }
}

void ChatBoard::beginTyping() {
    inputField->focus();
    placeholder->setVisible(false);
}

// A draft survives closing the board, and the placeholder returns only when there is none.
void ChatBoard::endTyping() {
    inputField->unfocus();
    placeholder->setVisible(inputField->text().empty());
}

void ChatBoard::setMessageString(const std::string& typed) {
    // Taking the maximum first keeps the unsigned subtraction from wrapping: 25 characters hide 5,
    // while 12 give 20 - 20 = 0 and show whole. Counting characters instead of bytes avoids
    // cutting one in half.
    const std::size_t hidden = std::max(utf8Length(typed), kLongestEcho) - kLongestEcho;
    std::string end = typed.substr(utf8Prefix(typed, hidden).size());
    std::ranges::replace(end, '\n', ' ');
    echoLabel->setText(end);
}

// The text is copied before the field is cleared, and the field is cleared before `endTyping`,
// which brings the placeholder back only over an empty field.
void ChatBoard::sendMessage() {
    const std::string typed = inputField->text();
    inputField->setText("");
    setMessageString("");
    endTyping();
    if (typed.empty()) return;
    ask(Request::toServer("addChat").with("userId", facebookId).with("roomId", roomId).withMessage("content", typed));
}

void ChatBoard::getMessages() {
    ask(Request::toServer("getChat").with("roomId", roomId));
}

void ChatBoard::ask(const Request& request) {
    sendNetworkRequest(request, [this](const Answer& answer) { getMessageResponse(answer); });
}

void ChatBoard::getMessageResponse(const Answer& answer) {
    std::vector<int> shownIds;
    for (const auto& row : rows) shownIds.push_back(row->chatId());
    const std::vector<ChatMessage> messages = newChatMessages(answer, shownIds);
    // Of 80 new messages the last 50 are added. Each goes to the front, so the last in the list
    // ends at the top. The minimum is needed because `last` must not ask for more than there are.
    for (const ChatMessage& message : std::span(messages).last(std::min(messages.size(), kMostRows))) addRow(message);
    for (; rows.size() > kMostRows; rows.pop_back()) rows.back()->removeFromParent();
    layOutRows();
}

void ChatBoard::addRow(const ChatMessage& message) {
    // The live roster, since people join a casual room while it runs.
    const auto seats = std::span(pInfo).first(pCount);
    const auto found = std::ranges::find(seats, message.senderId, &PLAYER_INFO::id);
    // A sender who is not among the seats gets a default entry, so the message is still shown.
    const PLAYER_INFO sender = found == seats.end() ? PLAYER_INFO() : *found;
    const std::string name = shownSenderName(sender.name);
    rows.push_front(messageLayer->addChild(ChatCell::createCell(name, sender.photo, message.chatId, message.content)));
}

void ChatBoard::layOutRows() {
    float y = topLine;
    for (const auto& row : rows) {
        row->setPosition(0, y);
        y -= row->height();
    }
}

// Relies on positions set by `layOutRows`: with the top at 1120 and rows of 60 and 40 the last
// stands at 1060, which gives 60 + 40 = 100. Scrolling does not change it.
float ChatBoard::columnHeight() const {
    return rows.empty() ? 0 : topLine - rows.back()->position().y + rows.back()->height();
}

bool ChatBoard::onTouchBegan(const Touch&) {
    // The cover is enabled only while the board is open, so its selection tells both that and that
    // the touch is on the panel. This needs the sharing of touches set in `init`.
    return cover->isSelected() && columnHeight() >= kScrollsFromHeight;
}

void ChatBoard::onTouchMoved(const Touch& touch) {
    // The touch moves in window pixels and the layer in panel units: at a scale of 0.5, 10 pixels
    // become 20 units, which keeps the text under the finger.
    messageLayer->setPositionY(messageLayer->position().y + touch.delta().y / panel->scaleY());
}

// Lets the column be pulled too far and then brings it back. A column of 1500 behind an opening of
// 1110 may rest between 0 and 390, so 450 returns to 390; a shorter column returns to 0. Touches
// are off until `moveMessages`, so that no drag works against the move.
void ChatBoard::onTouchEnded(const Touch&) {
    const float scrolled = messageLayer->position().y;
    const float furthest = std::max(columnHeight() - (topLine - kBottomLine), 0.f);
    const float rest = std::clamp(scrolled, 0.f, furthest);
    if (rest == scrolled) return;
    setTouchEnabled(false);
    messageLayer->run(sequence(moveTo(kSettleSeconds, {0, rest}), call([this] { moveMessages(); })));
}

void ChatBoard::moveMessages() {
    setTouchEnabled(true);
}
