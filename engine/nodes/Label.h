#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Font;
struct TextLayout;

enum class Align { Left, Center, Right };

/// UTF-8 text in a bitmap or TrueType font, anchored at its centre. The content size follows the text: the widest line
/// by the line height times the lines. A missing font is logged and draws nothing.
class Label : public Node {
public:
    static std::shared_ptr<Label> bitmap(std::string_view fontFile, std::string_view text, Align align = Align::Left);
    static std::shared_ptr<Label> trueType(std::string_view fontFile, float size, std::string_view text,
                                           Align align = Align::Left);

    Label();
    ~Label() override;

    const std::string& text() const { return _text; }
    void setText(std::string_view text);
    void setBitmapFont(std::string_view fontFile);
    void setTrueTypeFont(std::string_view fontFile, float size);
    void setAlignment(Align align);
    /// Fixes the content size; lines wrap at blanks and start at the top. A side of 0 follows the text.
    void setBox(Size box);
    /// Text wider than this, before the node's own scale, is drawn smaller until it fits. 0 is no limit.
    void setMaxWidth(float width);
    void setBlend(Blend blend) { _blend = blend; }
    /// The em of the text as drawn, in the node's own space: the font's, shrunk to the max width; 0 without a font.
    float emSize() const;

protected:
    void draw(DrawList& list, const Affine& world, float opacity) override;

private:
    void layOut();
    /// How much the text is shrunk to fit the max width.
    float fit() const;

    std::shared_ptr<Font> _font;
    std::unique_ptr<TextLayout> _layout;
    std::string _text;
    Align _align = Align::Left;
    Size _box;
    float _maxWidth = 0;
    Blend _blend = Blend::Normal;
};

using LabelPtr = std::shared_ptr<Label>;

}  // namespace engine
