/*
 * Keeps rows in a column that moves as one behind a mask. Dragging shifts the column freely and
 * `settle` brings it back within its ends, while `update` hides the rows outside the view. All
 * distances derive from the first row's height, so the rows must be equally high.
 */
#include "online/RowList.h"

#include <algorithm>

#include "core/Screen.h"
#include "core/Text.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "engine/text/Font.h"

using namespace engine;

float shrinkBeyond(std::size_t longest, std::string_view text) {
    // With a `longest` of 10, 20 characters give 0.5, and 5 characters give 1. `longest` must be
    // above 0, or an empty text divides zero by zero.
    return static_cast<float>(longest) / static_cast<float>(std::max(utf8Length(text), longest));
}

LabelPtr nameLabel(std::string_view font, std::string_view received, float scale, float width, float leastScale) {
    const std::string name = onOneLine(received);
    const LabelPtr label = Label::bitmap(font, name);
    const float natural = label->contentSize().width;
    // For a width of 120 and a least scale of 0.5, a natural width of 200 gives 0.6. One of 300
    // would need 0.4, so it stays at 0.5 and is cut below.
    label->setScale(std::clamp(width / natural, leastScale, scale));
    if (natural * leastScale <= width) return label;

    const std::shared_ptr<Font> face = Font::bitmap(font);
    const std::string ellipsis = face && face->glyph(U'\u2026') ? "\u2026" : "...";
    // Drops one more character each round, until the name fits or only the ellipsis is left.
    for (std::size_t length = utf8Length(name); length > 0; --length) {
        std::string head = utf8Prefix(name, length - 1);
        // No space or hyphen is left before the ellipsis. If the head holds nothing else, the
        // search gives `npos`, which plus 1 is 0, and all of it goes.
        head.erase(head.find_last_not_of(" -") + 1);
        label->setText(head + ellipsis);
        if (label->contentSize().width * leastScale <= width) break;
    }
    return label;
}

bool RowList::init(SpritePtr mask, Layout rowLayout) {
    layout = rowLayout;
    column = addChild(Node::create());
    return VyxMaskedSprite::init(std::move(mask));
}

void RowList::append(NodePtr row) {
    // The scale has to be set before `placeRow`, which measures the row.
    row->setScale(fScaleN * layout.scale);
    rows.push_back(column->addChild(std::move(row)));
    placeRow(rows.size() - 1);
}

void RowList::remove(Node& row) {
    row.removeFromParent();
    // `rows` still owns the row after it has left the column, which keeps the reference valid up
    // to here.
    std::erase(rows, row.shared_from_this());
    rewind();
    for (std::size_t index = 0; index < rows.size(); ++index) placeRow(index);
}

void RowList::clear() {
    column->removeAllChildren();
    rows.clear();
    rewind();
}

void RowList::explainWhileEmpty(std::string_view text, float up) {
    const LabelPtr label = Label::bitmap("fonts/White.fnt", text, Align::Center);
    label->setColor({214, 178, 136});
    explanation = addAt(*this, label, contentSize().at(0.5f, up), 0.5f * fScaleN * layout.scale);
}

void RowList::rewind() {
    // A move still running from `settle` would carry the column away from the top again.
    column->stopAllActions();
    column->setPositionY(0);
}

float RowList::step() const {
    return rows.empty() ? 0 : layout.pitch * rows.front()->boundingBox().size.height;
}

void RowList::placeRow(std::size_t index) {
    const float first = layout.top * contentSize().height - layout.drop * rows[index]->boundingBox().size.height;
    // In a list 400 high with `top` 0.562 and no `drop`, rows 80 high at a pitch of 1.05 lie 84
    // apart: the first at 224.8, the third at 56.8.
    rows[index]->setPosition(contentSize().width / 2, first - static_cast<float>(index) * step());
}

void RowList::drag(float distance) {
    column->stopAllActions();
    column->setPositionY(column->position().y + distance);
}

bool RowList::settle() {
    const auto rowsBeyondView = static_cast<float>(std::max<std::ptrdiff_t>(std::ssize(rows) - layout.rowsInView, 0));
    // With 10 rows, 4 in view and a step of 84, the column may rest anywhere from 0 to 504.
    const float rest = std::clamp(column->position().y, 0.f, rowsBeyondView * step());
    if (rest == column->position().y) return false;
    column->stopAllActions();
    column->run(moveTo(kSettleSeconds, {0, rest}));
    return true;
}

void RowList::update(float) {
    if (explanation) explanation->setVisible(rows.empty());
    // The mask only hides. A row behind it would still be drawn, and its buttons would still take touches.
    if (step() <= 0) return;
    const float rowsScrolled = column->position().y / step();
    const auto lastPlace = static_cast<float>(layout.rowsInView - 1);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const float place = static_cast<float>(index) - rowsScrolled;
        // How many places a row lies beyond the nearer end of the view; zero or less is inside.
        // With 4 rows in view and 2 scrolled past, row 6 is at place 4 and so 1 outside: still
        // drawn, but its buttons are off. Row 7 is 2 outside and hidden.
        const float rowsOutside = std::max(-place, place - lastPlace);
        rows[index]->setVisible(rowsOutside < 1.5f);
        for (const NodePtr& part : rows[index]->children()) {
            if (auto* buttons = dynamic_cast<Menu*>(part.get())) buttons->setEnabled(rowsOutside < 0.5f);
        }
    }
}
