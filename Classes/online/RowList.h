#pragma once

#include <vector>

#include "core/VyxMaskedSprite.h"
#include "engine/nodes/Label.h"

/// The factor by which a row's text shrinks to take no more room than `longest` characters; 1 for a shorter text.
float shrinkBeyond(std::size_t longest, std::string_view text);

/// A player's name in a row, on one line (`onOneLine`): at `scale`, narrowed to `width` (in the row's units) where it
/// is wider, but never below `leastScale`, the least at which it reads in the smallest window. A name that would need
/// less is cut short with an ellipsis; the whole name stays with the row's data.
engine::LabelPtr nameLabel(std::string_view font, std::string_view received, float scale, float width,
                           float leastScale);

/// A column of equal rows behind a mask, which can be dragged and then settles with no gap at either end.
class RowList : public VyxMaskedSprite {
public:
    struct Layout {
        /// Where the first row's centre rests: at this share of the list's height, less `drop` heights of a row.
        float top;
        float drop;
        /// From one row to the next, in heights of a row.
        float pitch;
        int rowsInView;
        /// Of the rows and the words shown while there are none, as a share of the usual size.
        float scale = 1;
    };

    static constexpr float kSettleSeconds = 0.5f;

    bool init(engine::SpritePtr mask, Layout rowLayout);

    /// Adds a row at the bottom, at the screen's scale.
    void append(engine::NodePtr row);
    /// The rest closes up at once, with the first row back in the first place.
    void remove(engine::Node& row);
    void clear();
    /// Says what the list is for whenever it has no rows; `up` is a share of its height.
    void explainWhileEmpty(std::string_view text, float up);

    /// Whether there are more rows than fit in view.
    bool overflows() const { return std::ssize(rows) > layout.rowsInView; }
    /// In window pixels, upward.
    void drag(float distance);
    /// Starts the move back from a drag beyond either end; false when there is none to make.
    bool settle();

protected:
    void onEnter() override { scheduleUpdate(); }
    void update(float seconds) override;

private:
    void rewind();
    float step() const;
    void placeRow(std::size_t index);

    Layout layout{};
    engine::NodePtr column;
    engine::NodePtr explanation;
    std::vector<engine::NodePtr> rows;
};
