/*
 * Builds one chat row as a sprite whose children are a portrait, the sender's name, one label for
 * each line of the message and a divider. A running y moves down from the portrait's height as
 * lines are added, and where it stops sets both the divider's place and the height that the cell
 * reports.
 */
#include "online/ChatCell.h"

#include "core/Widgets.h"
#include "engine/Engine.h"
#include "online/ChatMessages.h"
#include "online/Portrait.h"

using namespace engine;

namespace {

constexpr const char* kFont = "fonts/arial.ttf";
constexpr Vec2 kTopLeft{0, 1};
constexpr float kTextBelowTop = 66;
constexpr float kLineHeight = 55;
constexpr float kCharacterWidth = 22;

}  // namespace

std::shared_ptr<ChatCell> ChatCell::createCell(const std::string& name, const std::string& picture, int chatId,
                                               const std::string& content) {
    return createNode<ChatCell>(name, picture, chatId, content);
}

bool ChatCell::init(const std::string& name, const std::string& picture, int messageId, const std::string& content) {
    id = messageId;
    setFrame("TTE_fill_02.png");
    setOpacity(0);
    setAnchor(kTopLeft);
    // Read after setFrame(), since every child is placed from this size.
    const Size size = contentSize();
    float y = size.height - kTextBelowTop;

    const auto portrait =
        addAt(*this, FramedPortrait::create("FrendZone_photo_01.png", 0.85f), {0.85f * size.width, y}, 1.5f);
    if (!picture.empty()) portrait->show(seatPortrait(picture));

    const LabelPtr sender = addAt(*this, Label::trueType(kFont, 30, name), {50, size.height - 20});
    sender->setAnchor(kTopLeft);
    sender->setColor(kYellow);

    for (const ChatLine& line : cutIntoLines(content)) {
        const LabelPtr label = addAt(*this, Label::trueType(kFont, 40, shownLine(line)), {40, y});
        label->setAnchor(kTopLeft);
        // A line with room for 12 gets a width of 264, one with room for 17 gets 374.
        label->setMaxWidth(static_cast<float>(line.room) * kCharacterWidth);
        y -= kLineHeight;
    }

    // y now lies one line below the last. On a background 200 high, one line leaves it at 79, so
    // the divider stays at 0 and the height is 200; three lines bring it to -31, and the height
    // grows to 231.
    const float bottom = std::min(y, 0.f);
    addAt(*this, Sprite::fromFrame("chat_line.png"), {size.width / 2, bottom});
    fullHeight = size.height - bottom;
    return true;
}
